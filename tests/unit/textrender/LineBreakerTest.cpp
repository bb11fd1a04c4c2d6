// Layout of lines, checked on the laid-out result itself rather than on pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include <hb.h>

#include "FontRegistry.h"
#include "TextLayout.h"
#include "TextTestSupport.h"
#include "Utf8.h"

namespace {

using sntext::Rect64;
using sntext::TextLayout;
using texttest::RegisterTestFont;

class LineLayout : public texttest::TextRenderFixture {
protected:
    void SetUp() override
    {
        TextRenderFixture::SetUp();
        RegisterTestFont("app.default", 20);
        font = sntext::FontRegistry::Instance().Find("app.default");
        ASSERT_NE(font, nullptr);
    }

    TextLayout Lay(const char* text, uint32_t flags, const Rect64& rect)
    {
        return sntext::LayOutText(*font, sntext::DecodeUtf8(text), flags, rect);
    }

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
    EXPECT_EQ(glyphs, 21u); // nothing lost
}

TEST_F(LineLayout, LineBreaksMakeParagraphsUnlessSingleLine)
{
    const Rect64 rect{0, 0, 300, 300};
    EXPECT_EQ(Lay("one\ntwo\r\nthree\rfour", 0, rect).lines.size(), 4u);
    EXPECT_EQ(Lay("one\n\ntwo", 0, rect).lines.size(), 3u);
    TextLayout single = Lay("one\ntwo", sntext::Align::kSingleLine, rect);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_EQ(single.lines[0].glyphs.size(), 7u); // the break became a space
    EXPECT_EQ(Lay("", 0, rect).lines.size(), 0u);
}

TEST_F(LineLayout, EndEllipsisCutsTheLineToFit)
{
    const uint32_t flags = sntext::Align::kSingleLine | sntext::Align::kEndEllipsis;
    TextLayout layout = Lay("The quick brown fox jumps over the lazy dog", flags, {0, 0, 100, 30});
    ASSERT_EQ(layout.lines.size(), 1u);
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
    TextLayout layout = Lay("The quick brown fox jumps over the lazy dog", flags,
                            {0, 0, 120, 2 * lineHeight + lineHeight / 2});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].glyphs.back().glyphId, GlyphOf(0x2026));
    EXPECT_LE(layout.lines[1].width, 120);
}

TEST_F(LineLayout, InvalidUtf8DrawsTheReplacementGlyph)
{
    TextLayout layout = Lay("a\xFF" "b", 0, {0, 0, 300, 300});
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].glyphs.size(), 3u);
    EXPECT_EQ(layout.lines[0].glyphs[1].glyphId, GlyphOf(0xFFFD));
    EXPECT_NE(GlyphOf(0xFFFD), 0u);
}

TEST_F(LineLayout, AlignmentPlacesTheBlock)
{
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
        EXPECT_EQ(b.Height(), lineHeight);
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

} // namespace
