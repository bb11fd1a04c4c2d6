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

// What a caller needs of a layout. Measuring needs every line but no glyphs; drawing needs
// the glyphs of the lines that reach `shown` (logical coordinates) and, for text at the top
// of its rectangle, not even the lines below it.
struct LayoutNeeds {
    bool glyphs = true;
    Rect64 shown{INT64_MIN / 4, INT64_MIN / 4, INT64_MAX / 4, INT64_MAX / 4};
};

// Longest text laid out, in code points: layout takes about a hundred bytes per code point,
// and half a million characters already fill hundreds of screens. Longer texts are cut.
constexpr size_t kMaxLaidOutCodePoints = size_t(1) << 19;

// Lays out `text` in `rect` with the alignment flags. Lines that are not needed have no
// glyphs, or are left out at the end; `bounds` holds the lines laid out.
TextLayout LayOutText(const Font& font, const std::u32string& text, uint32_t flags,
                      const Rect64& rect, const LayoutNeeds& needs = LayoutNeeds());

// Reads the paragraph that starts at `from` into `paragraph` and answers where the next one
// starts, or std::u32string::npos after the last. Paragraphs end at line breaks (LF, CR,
// CR LF, U+2028, U+2029); for a single line every break becomes a space instead. Tabs
// become spaces.
size_t ReadParagraph(const std::u32string& text, size_t from, bool singleLine,
                     std::u32string& paragraph);

} // namespace sntext
