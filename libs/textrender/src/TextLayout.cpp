/*
 * Turns text into lines placed in a rectangle. LineSetter reads paragraph after paragraph, breaks
 * each into ranges of code points and, for an ellipsis, shortens ranges that are too wide or the
 * last one that fits the height. LayOutText then aligns the finished block, whose height is known
 * only once all ranges exist, and places glyphs just for the lines that will be shown. Advances
 * are summed in 26.6 units and become whole pixels per line.
 */
#include "TextLayout.h"

#include "LineBreaker.h"

namespace sntext {

namespace {

constexpr char32_t kEllipsis = 0x2026;

bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }

// Rounds up, so that a line's pixel width covers its whole advance: 64 gives 1 pixel, 65 gives 2.
int64_t PixelsOf(int64_t value26) { return (value26 + 63) >> 6; }

// "…" when the face has it, otherwise three full stops.
ShapedRun EllipsisRun(const Font& font)
{
    ShapedRun run = ShapeText(font, std::u32string(1, kEllipsis));
    // Glyph 0 is the font's missing-glyph box; one of them is enough to fall back to full stops.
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

// The glyphs of a line in visual order, with the ellipsis after them. Only the line's own
// glyphs are visited, so placing every line of a paragraph stays linear.
LaidLine PlaceLine(const Paragraph& p, const LineRange& range, const ShapedRun& ellipsis)
{
    LaidLine line;
    int64_t pen = 0;
    auto place = [&](const ShapedGlyph& glyph) {
        // Offsets shift this glyph alone; the pen moves by the advance, so the next glyph is not
        // affected.
        line.glyphs.push_back({glyph.glyphId, pen + glyph.xOffset, glyph.yOffset});
        pen += glyph.xAdvance;
    };
    const GlyphSpan span = p.GlyphsOf(range.begin, range.contentEnd);
    line.glyphs.reserve(span.end - span.begin);
    for (size_t i = span.begin; i < span.end; ++i)
        place((*p.run)[i]);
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
    // Right wins when both flags are set. Content wider than the rectangle sticks out on both
    // sides: width 10 with content 13 gives FloorDiv(-3, 2) = -2, so it starts 2 pixels left of
    // the edge and ends 1 beyond the right one.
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

size_t ReadParagraph(const std::u32string& text, size_t from, bool singleLine,
                     std::u32string& paragraph)
{
    paragraph.clear();
    for (size_t i = from; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\t')
            c = U' ';
        if (!IsLineBreak(c)) {
            paragraph.push_back(c);
            continue;
        }
        // Steps over the LF so that CR LF counts as one break and not as an empty paragraph in
        // between.
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        // After a break at the very end this is text.size(), not npos, so the caller reads one
        // more, empty paragraph.
        if (!singleLine)
            return i + 1;
        paragraph.push_back(U' ');
    }
    return std::u32string::npos;
}

namespace {

// The lines of the text, paragraph by paragraph, stopping once no later line is needed.
class LineSetter {
public:
    // The members are initialised in the order of their declaration, and fitting_ needs
    // lineHeight_ before it. With lines of 20 pixels a height of 50 fits 2 lines; a height of 10
    // would fit none but is raised to 1, so DropLinesBelow always has a last line to shorten. The
    // inner max keeps a line height of 0 from dividing by zero.
    LineSetter(const Font& font, uint32_t flags, const Rect64& rect, const LayoutNeeds& needs)
        : font_(font), rect_(rect), lineHeight_(font.LineHeight()),
          wrap_(!(flags & Align::kSingleLine) && (flags & Align::kWordBreak)),
          ellipsis_((flags & Align::kEndEllipsis) != 0),
          fromTop_(!(flags & (Align::kBottom | Align::kVCenter))), needs_(needs),
          maxWidth_(rect.Width() * 64),
          fitting_(std::max<int64_t>(rect.Height() / std::max<int64_t>(lineHeight_, 1), 1))
    {
        if (ellipsis_) {
            ellipsisRun_ = EllipsisRun(font);
            ellipsisWidth_ = RunWidth(ellipsisRun_);
        }
    }

    void SetLines(const std::u32string& text, bool singleLine)
    {
        std::u32string part;
        for (size_t at = 0; at != std::u32string::npos && !Enough();) {
            at = ReadParagraph(text, at, singleLine, part);
            // The moved-from string can be used again because ReadParagraph clears it first.
            paragraphs_.push_back(AnalyseParagraph(font_, std::move(part)));
            // Marks where this paragraph's lines start, so that CutWideLines does not go over
            // earlier ones again.
            const size_t first = ranges_.size();
            BreakParagraph(paragraphs_.back(), paragraphs_.size() - 1, wrap_, maxWidth_, ranges_);
            if (ellipsis_)
                CutWideLines(first);
        }
        if (ellipsis_)
            DropLinesBelow();
    }

    const std::vector<Paragraph>& Paragraphs() const { return paragraphs_; }
    const std::vector<LineRange>& Ranges() const { return ranges_; }
    const ShapedRun& Ellipsis() const { return ellipsisRun_; }

    int64_t Width(const LineRange& range) const
    {
        const int64_t content = paragraphs_[range.paragraph].Width(range.begin, range.contentEnd);
        return PixelsOf(content + (range.ellipsis ? ellipsisWidth_ : 0));
    }

private:
    // With an ellipsis, lines beyond the rectangle's height are dropped; from the top, a line
    // wholly below what is shown (with room for ink, as LineIsShown) ends the text.
    bool Enough() const
    {
        const int64_t count = int64_t(ranges_.size());
        // One line more than fits is needed to know that text follows: with room for 3, setting
        // goes on at 3 lines and stops at 4 or more, and DropLinesBelow goes back to 3.
        if (ellipsis_ && count > fitting_)
            return true;
        // True once the last line set is itself out of sight by the rule of LineIsShown. With top
        // 0, line height 20 and shown.bottom 100, the seventh line has its top at 120, and (7 - 2)
        // * 20 reaches 100. Other vertical alignments need the full line count to find the top, so
        // they cannot stop here.
        return fromTop_ && rect_.top + (count - 2) * lineHeight_ >= needs_.shown.bottom;
    }

    void CutWideLines(size_t first)
    {
        for (size_t i = first; i < ranges_.size(); ++i) {
            LineRange& range = ranges_[i];
            const Paragraph& p = paragraphs_[range.paragraph];
            if (p.Width(range.begin, range.contentEnd) > maxWidth_)
                CutForEllipsis(p, range, maxWidth_, ellipsisWidth_);
        }
    }

    // The last line that fits says that more text follows.
    void DropLinesBelow()
    {
        if (int64_t(ranges_.size()) <= fitting_)
            return;
        ranges_.resize(size_t(fitting_));
        LineRange& last = ranges_.back();
        // A line that CutWideLines has shortened already ends in an ellipsis.
        if (!last.ellipsis)
            CutForEllipsis(paragraphs_[last.paragraph], last, maxWidth_, ellipsisWidth_);
    }

    // Held by reference, so the font must outlive the setter.
    const Font& font_;
    const Rect64 rect_;
    const int64_t lineHeight_;
    const bool wrap_;
    const bool ellipsis_;
    const bool fromTop_;
    const LayoutNeeds needs_;
    const int64_t maxWidth_;
    const int64_t fitting_;
    ShapedRun ellipsisRun_;
    int64_t ellipsisWidth_ = 0;
    std::vector<Paragraph> paragraphs_;
    // Ranges name their paragraph by index, which stays valid while paragraphs_ grows and moves
    // its elements.
    std::vector<LineRange> ranges_;
};

// Whether a line's box, with room for ink beyond it, reaches the shown band.
bool LineIsShown(const LayoutNeeds& needs, int64_t lineTop, int64_t lineHeight)
{
    // Allows one line height of ink above and below the box. With line height 20 and a band from
    // 100 to 200, line tops from 61 to 219 count as shown. PaintText skips lines by the same
    // margin, so the two must change together.
    return needs.glyphs && lineTop + 2 * lineHeight > needs.shown.top &&
           lineTop - lineHeight < needs.shown.bottom;
}

} // namespace

TextLayout LayOutText(const Font& font, const std::u32string& text, uint32_t flags,
                      const Rect64& rect, const LayoutNeeds& needs)
{
    TextLayout layout;
    layout.lineHeight = font.LineHeight();
    layout.ascent = font.Ascent();

    LineSetter setter(font, flags, rect, needs);
    if (!text.empty())
        setter.SetLines(text, (flags & Align::kSingleLine) != 0);
    const std::vector<LineRange>& ranges = setter.Ranges();

    const int64_t blockHeight = int64_t(ranges.size()) * layout.lineHeight;
    const int64_t top = AlignedTop(flags, rect, blockHeight);
    // Without lines the bounds stay this empty rectangle at the aligned point.
    layout.bounds = {AlignedLeft(flags, rect, 0), top, AlignedLeft(flags, rect, 0), top};
    layout.lines.reserve(ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        const int64_t lineTop = top + int64_t(i) * layout.lineHeight;
        LaidLine line;
        if (LineIsShown(needs, lineTop, layout.lineHeight))
            line = PlaceLine(setter.Paragraphs()[ranges[i].paragraph], ranges[i],
                             setter.Ellipsis());
        else
            line.width = setter.Width(ranges[i]);
        line.left = AlignedLeft(flags, rect, line.width);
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
