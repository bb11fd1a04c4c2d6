/*
 * Splits a paragraph into lines no wider than a limit where possible. AnalyseParagraph shapes the
 * whole text once and records cluster starts and running sums of the advances. BreakParagraph then
 * fills each line greedily with segments, a word plus the spaces after it, and cuts inside a word
 * only when that word alone is too wide. CutForEllipsis shortens a finished line to make room for
 * the ellipsis.
 */
#include "LineBreaker.h"

#include <algorithm>

namespace sntext {

namespace {

// The no-break space U+00A0 is not listed, so it stays inside its word.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A); }

// Scripts written without spaces between words: a line may break around each character.
bool IsIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsHyphen(char32_t c) { return c == U'-' || c == 0x2010 || c == 0x2013; }

// Whether a line may break between code points `before` and `after` inside a word.
bool BreaksBetween(char32_t before, char32_t after)
{
    // A break comes after the last hyphen of a run, so "--" is not split.
    return IsIdeographic(before) || IsIdeographic(after) || (IsHyphen(before) && !IsHyphen(after));
}

struct Segment {
    size_t wordEnd; // the word is [start, wordEnd)
    size_t end;     // then its spaces, up to end
};

// For "ab  cd" from 0 the word ends at 2 and the segment at 4. Starting on a space gives an empty
// word, yet the segment still advances.
Segment NextSegment(const Paragraph& p, size_t start)
{
    const size_t n = p.text.size();
    size_t i = start;
    while (i < n && !IsSpace(p.text[i])) {
        i = p.NextCluster(i);
        if (i < n && BreaksBetween(p.text[i - 1], p.text[i]))
            break;
    }
    const size_t wordEnd = i;
    while (i < n && IsSpace(p.text[i]))
        i = p.NextCluster(i);
    return {wordEnd, i};
}

// The longest run of whole clusters from `begin` that fits maxWidth, at least one cluster.
size_t FitClusters(const Paragraph& p, size_t begin, size_t limit, int64_t maxWidth)
{
    // The first cluster is taken without measuring, so a limit narrower than one glyph still makes
    // progress.
    size_t cut = p.NextCluster(begin);
    while (cut < limit) {
        const size_t next = p.NextCluster(cut);
        if (p.Width(begin, next) > maxWidth)
            break;
        cut = next;
    }
    return std::min(cut, limit);
}

} // namespace

size_t Paragraph::NextCluster(size_t index) const
{
    size_t next = index + 1;
    while (next < text.size() && !clusterStart[next])
        ++next;
    return next;
}

GlyphSpan Paragraph::GlyphsOf(size_t begin, size_t end) const
{
    const ShapedRun& glyphs = *run;
    // Right-to-left runs store their glyphs with falling cluster numbers. The binary searches need
    // clusters in order, so the test and the two bounds are swapped. With clusters 3, 2, 1, 0 and
    // the range 1 to 3, the span is glyphs 1 to 3, which are clusters 2 and 1.
    const bool descending = glyphs.size() > 1 && glyphs.front().cluster > glyphs.back().cluster;
    auto before = [descending](size_t at) {
        return [descending, at](const ShapedGlyph& glyph) {
            return descending ? glyph.cluster >= at : glyph.cluster < at;
        };
    };
    const auto first = std::partition_point(glyphs.begin(), glyphs.end(),
                                            before(descending ? end : begin));
    const auto last = std::partition_point(first, glyphs.end(), before(descending ? begin : end));
    return {size_t(first - glyphs.begin()), size_t(last - glyphs.begin())};
}

Paragraph AnalyseParagraph(const Font& font, std::u32string text)
{
    Paragraph p;
    p.text = std::move(text);
    p.run = TheShapingCache().Shape(font, p.text);
    const size_t n = p.text.size();
    std::vector<int64_t> advance(n, 0);
    // The extra entry marks the end of the text as a boundary, and makes index 0 valid for empty
    // text.
    p.clusterStart.assign(n + 1, 0);
    p.clusterStart[0] = 1;
    p.clusterStart[n] = 1;
    for (const ShapedGlyph& glyph : *p.run) {
        if (glyph.cluster < n) {
            // A cluster's whole advance is booked on its first code point. If "fi" becomes one
            // glyph of 640, the prefix sums are 0, 640, 640.
            advance[glyph.cluster] += glyph.xAdvance;
            p.clusterStart[glyph.cluster] = 1;
        }
    }
    p.prefix.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i)
        p.prefix[i + 1] = p.prefix[i] + advance[i];
    return p;
}

void BreakParagraph(const Paragraph& p, size_t index, bool wrap, int64_t maxWidth,
                    std::vector<LineRange>& lines)
{
    const size_t n = p.text.size();
    // Empty text still yields one line, so a blank paragraph keeps its height.
    if (!wrap || n == 0) {
        lines.push_back({index, 0, n, false});
        return;
    }
    size_t position = 0;
    while (position < n) {
        LineRange line{index, position, position, false};
        size_t next = position;
        bool empty = true;
        while (next < n) {
            const Segment segment = NextSegment(p, next);
            // Measured to the end of the word, so trailing spaces may overhang without forcing a
            // break. With glyphs 10 wide and a limit of 25, "aa bb" gives "aa" and "bb", and the
            // space belongs to neither.
            if (p.Width(line.begin, segment.wordEnd) > maxWidth) {
                if (!empty)
                    break;
                const size_t cut = FitClusters(p, next, segment.wordEnd, maxWidth);
                // When the cut reaches the word's end, the word is a single cluster that is too
                // wide; it is kept whole and handled as if it fitted.
                if (cut < segment.wordEnd) {
                    line.contentEnd = next = cut;
                    break;
                }
            }
            if (segment.wordEnd > next)
                line.contentEnd = segment.wordEnd;
            next = segment.end;
            empty = false;
        }
        // The last line of a paragraph keeps its trailing spaces, as unwrapped text does.
        if (next >= n)
            line.contentEnd = n;
        lines.push_back(line);
        // Each pass takes at least one cluster, so the loop ends.
        position = next;
    }
}

// Always marks the line, even if nothing had to be cut, so the caller decides when an ellipsis is
// due. If the ellipsis alone exceeds the limit, the content becomes empty.
void CutForEllipsis(const Paragraph& p, LineRange& line, int64_t maxWidth, int64_t ellipsisWidth)
{
    size_t cut = line.begin;
    while (cut < line.contentEnd) {
        const size_t next = p.NextCluster(cut);
        if (p.Width(line.begin, next) + ellipsisWidth > maxWidth)
            break;
        cut = next;
    }
    // Drops spaces before the cut so that the ellipsis follows the last word directly.
    while (cut > line.begin && IsSpace(p.text[cut - 1]))
        --cut;
    line.contentEnd = cut;
    line.ellipsis = true;
}

} // namespace sntext
