// Draws laid-out lines with cached glyphs.
#pragma once

#include <cstdint>

#include "Font.h"
#include "PixelTarget.h"
#include "TextLayout.h"

namespace sntext {

// Draws every line that reaches target.clip; `color` is premultiplied 0xAARRGGBB.
void PaintText(const TextLayout& layout, const Font& font, uint32_t color,
               const PixelTarget& target);

} // namespace sntext
