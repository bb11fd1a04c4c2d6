// Layout of lines, checked on the laid-out result itself rather than on pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <hb.h>

#include "FontRegistry.h"
#include "Shaper.h"
#include "TextLayout.h"
#include "TextTestSupport.h"
#include "Utf8.h"

namespace {

using sntext::Rect64;
using sntext::TextLayout;
using texttest::RegisterTestFont;

// Lays out text with one known font, so that the widths chosen in the tests force the intended
// wraps. Changing the size of 20 would shift where lines break and could leave some tests without
// the case they are meant to reach.
class LineLayout : public texttest::TextRenderFixture {
protected:
    void SetUp() override
    {
        TextRenderFixture::SetUp();
        RegisterTestFont("app.default", 20);
        font = sntext::FontRegistry::Instance().Find("app.default");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(font, nullptr);
    }

    // Uses the default layout needs, under which glyphs are placed even for lines below the
    // rectangle; tests that limit the work call LayOutText directly.
    TextLayout Lay(const char* text, uint32_t flags, const Rect64& rect)
    {
        return sntext::LayOutText(*font, sntext::DecodeUtf8(text), flags, rect);
    }

    // Gives 0 for a character the font lacks, which is also the glyph drawn for missing
    // characters. Comparing against it means something only when the result is not 0.
    uint32_t GlyphOf(char32_t c)
    {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font->Shaping(), c, &glyph);
        return glyph;
    }

    const sntext::Font* font = nullptr;
};

TEST_F(LineLayout, WordBreakKeepsEveryLineInsideTheWidth)
{
    const Rect64 rect{0, 0, 120, 1000};
    TextLayout layout =
        Lay("The quick brown fox jumps over the lazy dog", sntext::Align::kWordBreak, rect);
    ASSERT_GE(layout.lines.size(), 3u);
    for (const sntext::LaidLine& line : layout.lines) {
        EXPECT_LE(line.width, 120);
        EXPECT_GT(line.width, 0);
    }
    // Without the flag the text stays on one line, wider than the rectangle.
    TextLayout single = Lay("The quick brown fox jumps over the lazy dog", 0, rect);
    // Shows that the text really is too wide for 120, so the wraps above came from the flag.
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_GT(single.lines[0].width, 120);
}

TEST_F(LineLayout, WordWiderThanTheLineBreaksBetweenLetters)
{
    TextLayout layout = Lay("Incomprehensibilities", sntext::Align::kWordBreak, {0, 0, 50, 500});
    ASSERT_GE(layout.lines.size(), 3u);
    size_t glyphs = 0;
    for (const sntext::LaidLine& line : layout.lines) {
        EXPECT_LE(line.width, 50);
        glyphs += line.glyphs.size();
    }
    // The word has 21 letters and each gives one glyph, so the sum also shows that no hyphen was
    // added at the breaks.
    EXPECT_EQ(glyphs, 21u); // nothing lost
}

TEST_F(LineLayout, LineBreaksMakeParagraphsUnlessSingleLine)
{
    const Rect64 rect{0, 0, 300, 300};
    // The pair \r\n counts as one break; taken as two it would give five lines here instead of
    // four. In the next check the empty paragraph between two breaks keeps a line of its own.
    EXPECT_EQ(Lay("one\ntwo\r\nthree\rfour", 0, rect).lines.size(), 4u);
    EXPECT_EQ(Lay("one\n\ntwo", 0, rect).lines.size(), 3u);
    TextLayout single = Lay("one\ntwo", sntext::Align::kSingleLine, rect);
    ASSERT_EQ(single.lines.size(), 1u);
    // Three letters, one space and three letters make seven.
    EXPECT_EQ(single.lines[0].glyphs.size(), 7u); // the break became a space
    // Empty text has no lines at all, not one empty line.
    EXPECT_EQ(Lay("", 0, rect).lines.size(), 0u);
}

TEST_F(LineLayout, EndEllipsisCutsTheLineToFit)
{
    const uint32_t flags = sntext::Align::kSingleLine | sntext::Align::kEndEllipsis;
    TextLayout layout = Lay("The quick brown fox jumps over the lazy dog", flags, {0, 0, 100, 30});
    ASSERT_EQ(layout.lines.size(), 1u);
    // The width includes the ellipsis, so room for it has to be made by dropping letters.
    EXPECT_LE(layout.lines[0].width, 100);
    ASSERT_FALSE(layout.lines[0].glyphs.empty());
    EXPECT_EQ(layout.lines[0].glyphs.back().glyphId, GlyphOf(0x2026));

    // A text that fits keeps every glyph and gets no ellipsis.
    TextLayout fits = Lay("Fox", flags, {0, 0, 100, 30});
    ASSERT_EQ(fits.lines[0].glyphs.size(), 3u);
    EXPECT_NE(fits.lines[0].glyphs.back().glyphId, GlyphOf(0x2026));
}

TEST_F(LineLayout, EndEllipsisMarksTheLastLineThatFitsTheHeight)
{
    const int lineHeight = font->LineHeight();
    const uint32_t flags = sntext::Align::kWordBreak | sntext::Align::kEndEllipsis;
    // The height is two and a half lines: with a line height of 24 it would be 60, where a third
    // line would end at 72. Only whole lines count, so the second is the last and carries the
    // ellipsis although more text follows.
    TextLayout layout = Lay("The quick brown fox jumps over the lazy dog", flags,
                            {0, 0, 120, 2 * lineHeight + lineHeight / 2});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].glyphs.back().glyphId, GlyphOf(0x2026));
    EXPECT_LE(layout.lines[1].width, 120);
}

TEST_F(LineLayout, InvalidUtf8DrawsTheReplacementGlyph)
{
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    TextLayout layout = Lay("a\xFF" "b", 0, {0, 0, 300, 300});
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].glyphs.size(), 3u);
    EXPECT_EQ(layout.lines[0].glyphs[1].glyphId, GlyphOf(0xFFFD));
    // Without this, a font lacking the replacement character would pass the comparison above with
    // glyph 0 on both sides.
    EXPECT_NE(GlyphOf(0xFFFD), 0u);
}

TEST_F(LineLayout, AlignmentPlacesTheBlock)
{
    // No edge is at 0 and the sides differ, so a layout that ignored the origin or mixed up the
    // axes would show.
    const Rect64 rect{10, 20, 210, 120};
    const int lineHeight = font->LineHeight();
    struct Case {
        uint32_t flags;
        bool right, centre, bottom, middle;
    };
    const Case cases[] = {
        {0, false, false, false, false},
        {sntext::Align::kRight, true, false, false, false},
        {sntext::Align::kCenter, false, true, false, false},
        {sntext::Align::kBottom | sntext::Align::kSingleLine, false, false, true, false},
        {sntext::Align::kVCenter | sntext::Align::kSingleLine, false, false, false, true},
        {sntext::Align::kVCenter, false, false, false, true}, // the block, even multi-line
        {sntext::Align::kRight | sntext::Align::kBottom, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        TextLayout layout = Lay("Hello", c.flags, rect);
        ASSERT_EQ(layout.lines.size(), 1u);
        const Rect64& b = layout.bounds;
        // The bounds enclose the text, not the rectangle, whose height is 100.
        EXPECT_EQ(b.Height(), lineHeight);
        // Centring compares sums of opposite edges, which avoids halving. The rectangle's sides
        // add up to 220; text 45 wide placed from 87 to 132 adds up to 219, and the tolerance of 1
        // allows for that odd width.
        if (c.right)
            EXPECT_EQ(b.right, rect.right);
        else if (c.centre)
            EXPECT_LE(std::abs((b.left + b.right) - (rect.left + rect.right)), 1);
        else
            EXPECT_EQ(b.left, rect.left);
        if (c.bottom)
            EXPECT_EQ(b.bottom, rect.bottom);
        else if (c.middle)
            EXPECT_LE(std::abs((b.top + b.bottom) - (rect.top + rect.bottom)), 1);
        else
            EXPECT_EQ(b.top, rect.top);
    }
}

// Every glyph but the spaces at the wraps lands on exactly one line, and the lines fit:
// placing each line from its own glyphs loses nothing.
TEST_F(LineLayout, LongWrappedTextPlacesEveryGlyphOnce)
{
    std::string text;
    while (text.size() < 120000)
        text += "lorem ipsum dolor sit amet ";
    // Shaping the whole text without wrapping gives the reference count. The text is 4445 copies
    // of 27 bytes, 120015 in all.
    const sntext::ShapedRun run = sntext::ShapeText(*font, sntext::DecodeUtf8(text.c_str()));
    TextLayout layout = Lay(text.c_str(), sntext::Align::kWordBreak, {0, 0, 90, 100});
    // Far more lines than fit the height of 100: without the ellipsis flag the height does not cut
    // the text.
    ASSERT_GT(layout.lines.size(), 1000u);
    const uint32_t space = GlyphOf(U' ');
    // Spaces are left out of both counts, because those at a wrap are dropped while those inside a
    // line stay.
    auto inked = [space](uint32_t glyphId) { return glyphId != space; };
    size_t glyphs = 0;
    for (const sntext::LaidLine& line : layout.lines) {
        EXPECT_LE(line.width, 90);
        for (const sntext::PlacedGlyph& glyph : line.glyphs)
            glyphs += inked(glyph.glyphId);
    }
    size_t expected = 0;
    for (const sntext::ShapedGlyph& glyph : run)
        expected += inked(glyph.glyphId);
    EXPECT_EQ(glyphs, expected);
}

// Right-to-left runs come out of the shaper with falling clusters; each line still gets its
// own glyphs (all but the spaces at the wraps), in visual order.
TEST_F(LineLayout, RightToLeftLinesKeepTheirGlyphs)
{
    const char* hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D "
                         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D";
    const sntext::ShapedRun run = sntext::ShapeText(*font, sntext::DecodeUtf8(hebrew));
    // Makes sure the run really is right to left; with rising clusters the test would not reach
    // the case it is for.
    ASSERT_GT(run.front().cluster, run.back().cluster);
    TextLayout layout = Lay(hebrew, sntext::Align::kWordBreak, {0, 0, 70, 1000});
    ASSERT_GE(layout.lines.size(), 2u);
    const uint32_t space = GlyphOf(U' ');
    size_t glyphs = 0;
    for (const sntext::LaidLine& line : layout.lines) {
        for (size_t i = 0; i < line.glyphs.size(); ++i) {
            glyphs += line.glyphs[i].glyphId != space;
            if (i > 0) {
                // Glyphs are stored from left to right as they appear, so x must rise within a
                // line even though the text reads the other way.
                EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
            }
        }
    }
    EXPECT_EQ(glyphs, run.size() - 3); // four words, three spaces
}

// Drawing needs the glyphs of the lines that reach the clip only; text at the top of its
// rectangle is not even broken beyond it. Measuring counts every line and places none.
TEST_F(LineLayout, OnlyTheShownLinesAreLaidOut)
{
    std::string text;
    // Each of the 200 lines ends in a break, so an empty line follows the last one and the full
    // layout has 201.
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + "\n";
    const int lineHeight = font->LineHeight();
    const Rect64 rect{0, 0, 200, 100000};
    sntext::LayoutNeeds drawing;
    drawing.shown = {0, 10 * lineHeight, 200, 12 * lineHeight};
    TextLayout drawn = sntext::LayOutText(*font, sntext::DecodeUtf8(text.c_str()), 0, rect, drawing);
    ASSERT_LT(drawn.lines.size(), 20u);
    for (size_t i = 0; i < drawn.lines.size(); ++i) {
        const bool reachesClip = i >= 9 && i <= 12;
        EXPECT_EQ(drawn.lines[i].glyphs.empty(), !reachesClip) << "line " << i;
    }

    sntext::LayoutNeeds measuring;
    measuring.glyphs = false;
    TextLayout measured =
        sntext::LayOutText(*font, sntext::DecodeUtf8(text.c_str()), 0, rect, measuring);
    EXPECT_EQ(measured.lines.size(), 201u);
    EXPECT_EQ(measured.bounds.Height(), 201 * lineHeight);
    const TextLayout placed = Lay(text.c_str(), 0, rect);
    // Measuring without placing glyphs must still find the same widest line as a full layout.
    EXPECT_EQ(measured.bounds.right, placed.bounds.right);
    for (const sntext::LaidLine& line : measured.lines)
        EXPECT_TRUE(line.glyphs.empty());

    // Text at the bottom needs every line to know where the first one goes.
    TextLayout bottom = sntext::LayOutText(*font, sntext::DecodeUtf8(text.c_str()),
                                           sntext::Align::kBottom, rect, drawing);
    EXPECT_EQ(bottom.lines.size(), 201u);
}

} // namespace
