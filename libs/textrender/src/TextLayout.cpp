#include "TextLayout.h"

#include "LineBreaker.h"

namespace sntext {

namespace {

constexpr char32_t kEllipsis = 0x2026;

bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }

int64_t PixelsOf(int64_t value26) { return (value26 + 63) >> 6; }

// "…" when the face has it, otherwise three full stops.
ShapedRun EllipsisRun(const Font& font)
{
    ShapedRun run = ShapeText(font, std::u32string(1, kEllipsis));
    for (const ShapedGlyph& glyph : run)
        if (glyph.glyphId == 0)
            return ShapeText(font, U"...");
    return run;
}

int64_t RunWidth(const ShapedRun& run)
{
    int64_t width = 0;
    for (const ShapedGlyph& glyph : run)
        width += glyph.xAdvance;
    return width;
}

// The glyphs of a line in visual order, with the ellipsis after them.
LaidLine PlaceLine(const Paragraph& p, const LineRange& range, const ShapedRun& ellipsis)
{
    LaidLine line;
    int64_t pen = 0;
    auto place = [&](const ShapedGlyph& glyph) {
        line.glyphs.push_back({glyph.glyphId, pen + glyph.xOffset, glyph.yOffset});
        pen += glyph.xAdvance;
    };
    for (const ShapedGlyph& glyph : *p.run)
        if (glyph.cluster >= range.begin && glyph.cluster < range.contentEnd)
            place(glyph);
    if (range.ellipsis)
        for (const ShapedGlyph& glyph : ellipsis)
            place(glyph);
    line.width = PixelsOf(pen);
    return line;
}

int64_t AlignedLeft(uint32_t flags, const Rect64& rect, int64_t width)
{
    if (flags & Align::kRight)
        return rect.right - width;
    if (flags & Align::kCenter)
        return rect.left + FloorDiv(rect.Width() - width, 2);
    return rect.left;
}

int64_t AlignedTop(uint32_t flags, const Rect64& rect, int64_t height)
{
    if (flags & Align::kBottom)
        return rect.bottom - height;
    if (flags & Align::kVCenter)
        return rect.top + FloorDiv(rect.Height() - height, 2);
    return rect.top;
}

} // namespace

std::vector<std::u32string> SplitParagraphs(const std::u32string& text, bool singleLine)
{
    std::vector<std::u32string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\t')
            c = U' ';
        if (!IsLineBreak(c)) {
            paragraphs.back().push_back(c);
            continue;
        }
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        if (singleLine)
            paragraphs.back().push_back(U' ');
        else
            paragraphs.emplace_back();
    }
    return paragraphs;
}

TextLayout LayOutText(const Font& font, const std::u32string& text, uint32_t flags,
                      const Rect64& rect)
{
    TextLayout layout;
    layout.lineHeight = font.LineHeight();
    layout.ascent = font.Ascent();

    const bool singleLine = (flags & Align::kSingleLine) != 0;
    const bool wrap = !singleLine && (flags & Align::kWordBreak) != 0;
    const bool ellipsis = (flags & Align::kEndEllipsis) != 0;
    const int64_t maxWidth = rect.Width() * 64;

    std::vector<Paragraph> paragraphs;
    std::vector<LineRange> ranges;
    if (!text.empty()) {
        for (std::u32string& part : SplitParagraphs(text, singleLine)) {
            paragraphs.push_back(AnalyseParagraph(font, std::move(part)));
            BreakParagraph(paragraphs.back(), paragraphs.size() - 1, wrap, maxWidth, ranges);
        }
    }

    ShapedRun ellipsisRun;
    if (ellipsis && !ranges.empty()) {
        ellipsisRun = EllipsisRun(font);
        const int64_t ellipsisWidth = RunWidth(ellipsisRun);
        for (LineRange& range : ranges) {
            const Paragraph& p = paragraphs[range.paragraph];
            if (p.Width(range.begin, range.contentEnd) > maxWidth)
                CutForEllipsis(p, range, maxWidth, ellipsisWidth);
        }
        // Lines below the rectangle are dropped; the last one that fits says so.
        const int64_t fitting = std::max<int64_t>(rect.Height() / layout.lineHeight, 1);
        if (int64_t(ranges.size()) > fitting) {
            ranges.resize(size_t(fitting));
            LineRange& last = ranges.back();
            if (!last.ellipsis)
                CutForEllipsis(paragraphs[last.paragraph], last, maxWidth, ellipsisWidth);
        }
    }

    const int64_t blockHeight = int64_t(ranges.size()) * layout.lineHeight;
    const int64_t top = AlignedTop(flags, rect, blockHeight);
    layout.bounds = {AlignedLeft(flags, rect, 0), top, AlignedLeft(flags, rect, 0), top};
    for (size_t i = 0; i < ranges.size(); ++i) {
        LaidLine line = PlaceLine(paragraphs[ranges[i].paragraph], ranges[i], ellipsisRun);
        line.left = AlignedLeft(flags, rect, line.width);
        const int64_t lineTop = top + int64_t(i) * layout.lineHeight;
        line.baseline = lineTop + layout.ascent;
        if (i == 0)
            layout.bounds = {line.left, lineTop, line.left + line.width, lineTop};
        layout.bounds.left = std::min(layout.bounds.left, line.left);
        layout.bounds.right = std::max(layout.bounds.right, line.left + line.width);
        layout.bounds.bottom = lineTop + layout.lineHeight;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

} // namespace sntext
