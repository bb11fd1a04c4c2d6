#pragma once

#include "markup/SerializerLabel.h"
#include "markup/UIObjectSerializer.h"

namespace Sarnic {

class RichEdit;

// Reads an "Edit" element: the attributes of every visual object, then "bgcolor",
// "fontcolor" (a COLORREF), "fontsize" (points), "fontface", "fonteffects" (CFE_ bits),
// "readonly", "scrollbar", "multiline", "urldetect", "limit", "plaintext" and "value", in
// that order. Numbers that do not scan are ignored; "true", "false", "0" and "1" are
// compared without regard to case. In "value" a backslash followed by r is a paragraph
// break.
class RichEditSerializer : public UIObjectSerializer, public SerializerLabel<RichEditSerializer> {
public:
    using ObjectType = RichEdit;
    void Read(const snOrvixTag* element, RichEdit* edit) const;
};

// Hands the view reader its reader of "Edit" elements: each field is followed by its scroll
// bar at the field's right edge, and then activated. Part of the view parts the library
// registers while it loads (markup/ViewSerializerParts.h).
void RegisterEditReader();

} // namespace Sarnic
