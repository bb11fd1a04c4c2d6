#pragma once

#include "markup/SerializerLabel.h"
#include "markup/Serializer.h"

namespace Sarnic {

class Texture;
class TextureRegion;

// Reads a "Texture" element: "id", "visible", "value" (the whole image), then its "Region"
// children. A region that got no image of its own shows the texture's "value" image.
//
// It lives with the texture rather than with the other readers: a reader creates its
// class, and the markup layer lies below the elements.
class TextureSerializer : public ObjectSerializer, public SerializerLabel<TextureSerializer> {
public:
    using ObjectType = Texture;
    void Read(const snOrvixTag* element, Texture* texture) const;
};

// Reads a "Region" element: "anchors", "source" and "margin" (four numbers each, or the
// value stays), then "value", its own image.
class TextureRegionSerializer : public Serializer {
public:
    void Read(const snOrvixTag* element, TextureRegion* region) const;
};

// Hands the view reader the reader of "Texture" parts; part of the library's load list
// (api/ViewSerializerParts.h).
void RegisterTextureReader();

} // namespace Sarnic
