#pragma once

#include "markup/SerializerLabel.h"
#include "markup/UIObjectSerializer.h"

namespace Sarnic {

class Image;

// Reads an "Image" element: the attributes of every visual object, then "value", the path
// of the image file, which is loaded at once. The picture never sets the size.
//
// It lives with the image element rather than with the other readers: a reader creates its
// class, and the markup layer lies below the elements.
class ImageSerializer : public UIObjectSerializer, public SerializerLabel<ImageSerializer> {
public:
    using ObjectType = Image;
    void Read(const snOrvixTag* element, Image* image) const;
};

} // namespace Sarnic
