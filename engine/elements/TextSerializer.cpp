/*
 * Fills a text object from its markup element, the shared visual attributes first and the text's
 * own after them.
 */
#include "elements/TextSerializer.h"

#include "elements/Text.h"
#include "markup/AttributeReaders.h"

namespace Sarnic {

void TextSerializer::Read(const snOrvixTag* element, Text* text) const
{
    if (!text)
        return;
    UIObjectSerializer::Read(element, text);
    // The current field value is the fallback, so a missing attribute keeps what the object
    // already had.
    text->text_ = GetAttrString("value", element, text->text_);
    text->font_ = GetAttrString("font", element, text->font_);
    text->color_ = GetAttrColor("color", element, text->color_);
    text->align_ = static_cast<uint32_t>(
        GetAttrInt("align", element, static_cast<int32_t>(text->align_)));
}

} // namespace Sarnic
