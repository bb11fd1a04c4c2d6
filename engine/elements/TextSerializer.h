#pragma once

#include "markup/SerializerLabel.h"
#include "markup/UIObjectSerializer.h"

namespace Sarnic {

class Text;

// Reads a "Text" element: the attributes of every visual object, then "value" (the text),
// "font", "color" (hexadecimal 0xAARRGGBB) and "align" (decimal flags). Fields are written
// directly, without a redraw.
//
// It lives with the text element rather than with the other readers: a reader creates its
// class, and the markup layer lies below the elements.
class TextSerializer : public UIObjectSerializer, public SerializerLabel<TextSerializer> {
public:
    using ObjectType = Text;
    void Read(const snOrvixTag* element, Text* text) const;
};

} // namespace Sarnic
