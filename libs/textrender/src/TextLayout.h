// Lines of text placed in a rectangle: paragraphs, word wrapping, ellipsis and alignment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Font.h"
#include "Rect64.h"

namespace sntext {

// Alignment flags (the DT_* values).
namespace Align {
constexpr uint32_t kCenter = 0x1;
constexpr uint32_t kRight = 0x2;
constexpr uint32_t kVCenter = 0x4;
constexpr uint32_t kBottom = 0x8;
constexpr uint32_t kWordBreak = 0x10;
constexpr uint32_t kSingleLine = 0x20;
constexpr uint32_t kEndEllipsis = 0x8000;
} // namespace Align

struct PlacedGlyph {
    uint32_t glyphId = 0;
    int64_t x = 0; // 26.6 pixels from the line's left edge
    int32_t y = 0; // 26.6 pixels upwards from the baseline
};

struct LaidLine {
    std::vector<PlacedGlyph> glyphs;
    int64_t left = 0;     // pixels
    int64_t baseline = 0; // pixels
    int64_t width = 0;    // pixels of advance, trailing wrap spaces not counted
};

struct TextLayout {
    std::vector<LaidLine> lines;
    int lineHeight = 0;
    int ascent = 0;
    // The line boxes together; empty (at the aligned position) without lines.
    Rect64 bounds;
};

// Lays out `text` for drawing in `rect` with the alignment flags.
TextLayout LayOutText(const Font& font, const std::u32string& text, uint32_t flags,
                      const Rect64& rect);

// The paragraphs of `text`: split at line breaks (LF, CR, CR LF, U+2028, U+2029), or, for a
// single line, with every line break turned into a space. Tabs become spaces.
std::vector<std::u32string> SplitParagraphs(const std::u32string& text, bool singleLine);

} // namespace sntext
