// Splits a shaped paragraph into lines that fit a width.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Font.h"
#include "Shaper.h"

namespace sntext {

// Glyphs [begin, end) of a paragraph's run.
struct GlyphSpan {
    size_t begin = 0;
    size_t end = 0;
};

// A paragraph with its glyphs and the advance of every code point (the whole advance of a
// cluster sits on the cluster's first code point).
struct Paragraph {
    std::u32string text;
    std::shared_ptr<const ShapedRun> run;
    std::vector<int64_t> prefix;       // prefix[i]: advance of code points [0, i), 26.6
    std::vector<uint8_t> clusterStart; // a line may begin or end only where this is 1

    int64_t Width(size_t begin, size_t end) const { return prefix[end] - prefix[begin]; }
    size_t NextCluster(size_t index) const;
    // The glyphs of code points [begin, end): a run's clusters only ever grow (left-to-right
    // text) or only ever shrink (right-to-left), so they are one span of it.
    GlyphSpan GlyphsOf(size_t begin, size_t end) const;
};

Paragraph AnalyseParagraph(const Font& font, std::u32string text);

// Code points [begin, contentEnd) of a paragraph are drawn on the line; an ellipsis
// follows when `ellipsis` is set.
struct LineRange {
    size_t paragraph = 0;
    size_t begin = 0;
    size_t contentEnd = 0;
    bool ellipsis = false;
};

// Appends the lines of one paragraph. With `wrap`, lines break after spaces, before and
// after ideographs and after hyphens to stay within maxWidth (26.6); a word wider than a
// whole line is broken between clusters. The spaces at a wrap stay at the end of the line
// and are not drawn.
void BreakParagraph(const Paragraph& paragraph, size_t index, bool wrap, int64_t maxWidth,
                    std::vector<LineRange>& lines);

// Shortens the line so that its content and an ellipsis of ellipsisWidth fit maxWidth,
// dropping the spaces before the ellipsis.
void CutForEllipsis(const Paragraph& paragraph, LineRange& line, int64_t maxWidth,
                    int64_t ellipsisWidth);

} // namespace sntext
