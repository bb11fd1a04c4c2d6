// snDrawText on real canvases: where the ink lands, its colour, clipping, fallbacks, the
// glyph cache and hostile input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "GlyphCache.h"
#include "DebugOutput.h"
#include "Shaper.h"
#include "TextLayout.h"
#include "TextTestSupport.h"

namespace {

using texttest::InkBox;
using texttest::IsEmpty;
using texttest::RegisterTestFont;

constexpr int kWidth = 240;
constexpr int kHeight = 120;
// The rectangle is 200 by 100 pixels with margins of 20 at the sides and 10 above and below, so
// ink that leaves it still lands on the canvas and shows up in InkBox.
const snGraphicRect kRect{20, 10, 220, 110};
const char* const kSentence = "The quick brown fox jumps over the lazy dog";

class TextDraw : public texttest::TextRenderFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it clears the font registry; a font registered before it
        // would be lost again.
        TextRenderFixture::SetUp();
        RegisterTestFont("app.default", 20);
    }
};

// Twice the midpoint of a span, which keeps half pixels without leaving integers: kRect gives 20 +
// 220 = 240 across. Limits compared with a difference of two such values count double as well.
int CenterTwice(int a, int b) { return a + b; }

// Alignment ---------------------------------------------------------------------------------

struct AlignCase {
    // Ends up in the generated test name, so it has to be unique in the table and made of letters
    // and digits.
    const char* what;
    uint32_t flags;
    // The expected place is spelled out beside the flags, so the test does not have to work it out
    // from the bits it is checking.
    enum { Left, Center, Right } horizontal;
    enum { Top, Middle, Bottom } vertical;
};

class TextAlignment : public TextDraw, public testing::WithParamInterface<AlignCase> {};

// Draws and measures with the same flags, checks that the ink agrees with the measured box, then
// checks each axis against kRect itself. The second step matters because a drawing and a
// measurement misplaced in the same way would still agree with each other.
TEST_P(TextAlignment, InkLandsWhereTheFlagsSay)
{
    const AlignCase& c = GetParam();
    const snGraphicRect ink = InkBox(Draw(kWidth, kHeight, kRect, "Hello", c.flags), kWidth, kHeight);
    const snGraphicRect box = Measure(kRect, "Hello", c.flags);
    // An empty InkBox is all zeros, which would satisfy some of the comparisons below and confuse
    // the rest, so the test stops here.
    ASSERT_FALSE(IsEmpty(ink));
    // The ink sits inside the measured line box, give or take antialiasing.
    EXPECT_GE(ink.left, box.left - 1);
    EXPECT_LE(ink.right, box.right + 1);
    EXPECT_GE(ink.top, box.top);
    EXPECT_LE(ink.bottom, box.bottom);
    // Leaves room for the small gap a glyph keeps between its ink and the ends of its advance.
    const int slack = 3;
    switch (c.horizontal) {
    case AlignCase::Left:
        EXPECT_LE(ink.left - kRect.left, slack);
        break;
    case AlignCase::Center:
        // Both sides are doubled centres, so the limit of 6 means 3 real pixels. Ink from 96 to
        // 146 gives 242 against 240, a distance of 2, and passes.
        EXPECT_LE(std::abs(CenterTwice(ink.left, ink.right) - CenterTwice(kRect.left, kRect.right)),
                  2 * slack);
        break;
    case AlignCase::Right:
        EXPECT_LE(kRect.right - ink.right, slack);
        break;
    }
    // "Hello" is a single line, so the height of the measured box is the line height. The ink is
    // shorter than that, since the line also has room for descenders, and the vertical checks
    // therefore work in fractions of a line.
    const int lineHeight = box.bottom - box.top;
    switch (c.vertical) {
    case AlignCase::Top:
        EXPECT_LT(ink.top - kRect.top, lineHeight / 2);
        break;
    case AlignCase::Middle:
        // Doubled centres again: half a line here allows the ink to be off by a quarter of a line.
        EXPECT_LE(std::abs(CenterTwice(ink.top, ink.bottom) - CenterTwice(kRect.top, kRect.bottom)),
                  lineHeight / 2);
        break;
    case AlignCase::Bottom:
        EXPECT_LT(kRect.bottom - ink.bottom, lineHeight / 2);
        break;
    }
}

// The last function turns `what` into the test's suffix. BottomRight leaves out SN_DT_SINGLELINE,
// unlike the other bottom and middle cases, so bottom alignment is expected to work without it
// too.
INSTANTIATE_TEST_SUITE_P(
    Flags, TextAlignment,
    testing::Values(
        AlignCase{"TopLeft", 0, AlignCase::Left, AlignCase::Top},
        AlignCase{"Center", SN_DT_CENTER, AlignCase::Center, AlignCase::Top},
        AlignCase{"Right", SN_DT_RIGHT, AlignCase::Right, AlignCase::Top},
        AlignCase{"VCenter", SN_DT_VCENTER | SN_DT_SINGLELINE, AlignCase::Left, AlignCase::Middle},
        AlignCase{"Bottom", SN_DT_BOTTOM | SN_DT_SINGLELINE, AlignCase::Left, AlignCase::Bottom},
        AlignCase{"Middle", SN_DT_CENTER | SN_DT_VCENTER | SN_DT_SINGLELINE, AlignCase::Center,
                  AlignCase::Middle},
        AlignCase{"BottomRight", SN_DT_RIGHT | SN_DT_BOTTOM, AlignCase::Right,
                  AlignCase::Bottom}),
    [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.what); });

// Lines --------------------------------------------------------------------------------------

TEST_F(TextDraw, WordBreakWrapsInsideTheRectangle)
{
    const snGraphicRect narrow{20, 10, 120, 110};
    const snGraphicRect wrapped =
        InkBox(Draw(kWidth, kHeight, narrow, kSentence, SN_DT_WORDBREAK), kWidth, kHeight);
    const snGraphicRect oneLine = InkBox(Draw(kWidth, kHeight, narrow, kSentence, 0), kWidth, kHeight);
    // Without flags the box starts at the top of the rectangle, so its bottom less narrow.top is
    // the height of one line.
    const int lineHeight = Measure(narrow, "x", 0).bottom - narrow.top;
    // Two lines of ink cannot be taller than two line heights, so passing this takes at least
    // three lines.
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * lineHeight);
    EXPECT_LT(oneLine.bottom - oneLine.top, lineHeight + lineHeight / 2);
    EXPECT_LE(wrapped.right, narrow.right);
    // Unwrapped, the line runs into the rectangle's right edge and is cut there.
    EXPECT_GT(Measure(narrow, kSentence, 0).right, narrow.right);
    EXPECT_LE(oneLine.right, narrow.right);
    // The cut may fall in a gap between letters, hence the few pixels of tolerance; a line that
    // ended at a word boundary well before the edge would fail.
    EXPECT_GE(oneLine.right, narrow.right - 5);
}

TEST_F(TextDraw, SingleLineWithEllipsisEndsInsideTheRectangle)
{
    const snGraphicRect small{20, 10, 100, 40};
    const uint32_t flags = SN_DT_SINGLELINE | SN_DT_END_ELLIPSIS;
    const auto withEllipsis = Draw(kWidth, kHeight, small, kSentence, flags);
    const auto cut = Draw(kWidth, kHeight, small, kSentence, SN_DT_SINGLELINE);
    // Both drawings are cut at the same rectangle, so only a difference between them shows that
    // the ellipsis replaced some of the text.
    EXPECT_NE(withEllipsis, cut);
    const snGraphicRect ink = InkBox(withEllipsis, kWidth, kHeight);
    EXPECT_LE(ink.right, small.right);
    // The measured box has to account for the ellipsis as well: without that flag the same
    // sentence measures wider than its rectangle.
    const snGraphicRect box = Measure(small, kSentence, flags);
    EXPECT_LE(box.right, small.right);
}

// Clipping -----------------------------------------------------------------------------------

TEST_F(TextDraw, InkStaysInsideTheRectangleAndTheCanvasClip)
{
    const snGraphicRect rect{30, 30, 90, 45}; // smaller than the text in both directions
    // Centring a line taller than the 15 pixel rectangle pushes it past the top and the bottom
    // alike, so this one drawing tests the clipping at both edges.
    const snGraphicRect ink =
        InkBox(Draw(kWidth, kHeight, rect, "Wide and tall text", SN_DT_VCENTER | SN_DT_SINGLELINE),
               kWidth, kHeight);
    ASSERT_FALSE(IsEmpty(ink));
    EXPECT_GE(ink.left, rect.left);
    EXPECT_GE(ink.top, rect.top);
    EXPECT_LE(ink.right, rect.right);
    EXPECT_LE(ink.bottom, rect.bottom);

    texttest::Canvas canvas = texttest::MakeCanvas(kWidth, kHeight);
    // The clip ends at 60, well inside kRect, so ink may appear only from about 20 to 60. Draw
    // cannot be used here because it makes its own canvas.
    const snGraphicRect clip{0, 0, 60, kHeight};
    SetCanvasClip(canvas.get(), &clip, nullptr);
    snDrawText(canvas.get(), &kRect, kSentence, 0, 0xFF000000, "app.default");
    const snGraphicRect clipped = InkBox(texttest::Pixels(canvas.get(), kWidth, kHeight), kWidth, kHeight);
    ASSERT_FALSE(IsEmpty(clipped));
    EXPECT_LE(clipped.right, 60);
    // The clip in force is left as it was.
    snGraphicRect current{};
    // The third argument receives the clip that was in force before the call.
    SetCanvasClip(canvas.get(), nullptr, &current);
    EXPECT_EQ(current.right, 60);
}

TEST_F(TextDraw, RectangleIsInLogicalCoordinates)
{
    texttest::Canvas canvas = texttest::MakeCanvas(kWidth, kHeight);
    // With this origin the logical point (1010, 510) is pixel (10, 10), which is where the ink is
    // looked for. A renderer that ignored the origin would draw far outside the 240 by 120 canvas.
    SetWindowOrg(canvas.get(), 1000, 500, nullptr);
    const snGraphicRect rect{1010, 510, 1200, 600};
    snDrawText(canvas.get(), &rect, "Hello", 0, 0xFF000000, "app.default");
    const snGraphicRect ink = InkBox(texttest::Pixels(canvas.get(), kWidth, kHeight), kWidth, kHeight);
    ASSERT_FALSE(IsEmpty(ink));
    EXPECT_GE(ink.left, 10);
    // Allows 4 pixels for the gap before the first letter. The top has just a lower limit, since
    // the ink starts somewhere below the top of the line.
    EXPECT_LE(ink.left, 14);
    EXPECT_GE(ink.top, 10);
}

// Colour -------------------------------------------------------------------------------------

// The pixel values a colour produces: the fully covered ones equal the colour blended over
// the background, and none carries a channel above its alpha.
void ExpectColor(const std::vector<uint32_t>& pixels, uint32_t fullPixel)
{
    size_t full = 0, partial = 0;
    for (uint32_t p : pixels) {
        const uint32_t a = p >> 24;
        EXPECT_LE((p >> 16) & 0xFF, a);
        EXPECT_LE((p >> 8) & 0xFF, a);
        EXPECT_LE(p & 0xFF, a);
        // A full pixel must match exactly, so a slightly wrong colour is counted as an edge and
        // leaves `full` too low.
        if (p == fullPixel)
            ++full;
        else if (a != 0)
            ++partial;
    }
    // The straight stems of "HIHIHI" supply the fully covered pixels; text made of thin curves
    // might not have enough of them.
    EXPECT_GT(full, 20u);
    EXPECT_GT(partial, 0u); // antialiased edges
}

TEST_F(TextDraw, ColourIsPremultipliedAndBlendedOver)
{
    ExpectColor(Draw(kWidth, kHeight, kRect, "HIHIHI", 0, 0xFF0000FF), 0xFF0000FF);
    // Alpha 128 with blue 128 is already premultiplied, so on a fresh canvas it must come out
    // unchanged.
    ExpectColor(Draw(kWidth, kHeight, kRect, "HIHIHI", 0, 0x80000080), 0x80000080);
    // Channels above alpha are no valid premultiplied colour: they are lowered to alpha.
    ExpectColor(Draw(kWidth, kHeight, kRect, "HIHIHI", 0, 0x80FFFFFF), 0x80808080);

    // Draw starts from a fresh canvas, so blending over another colour needs one that is filled
    // first.
    texttest::Canvas canvas = texttest::MakeCanvas(kWidth, kHeight);
    const snGraphicRect all{0, 0, kWidth, kHeight};
    FillSolidRect(canvas.get(), 0xFFFF0000, &all);
    snDrawText(canvas.get(), &kRect, "HIHIHI", 0, 0x80000080, "app.default");
    const auto pixels = texttest::Pixels(canvas.get(), kWidth, kHeight);
    // Half blue over opaque red: blue 128 plus red 255 x 127/255.
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), 0xFF7F0080u), 20);
}

TEST_F(TextDraw, TransparentColourDrawsNothing)
{
    // White under zero alpha: by the lowering rule above, the channels drop to 0 and must not add
    // any light.
    const auto pixels = Draw(kWidth, kHeight, kRect, "Hello", 0, 0x00FFFFFF);
    EXPECT_TRUE(IsEmpty(InkBox(pixels, kWidth, kHeight)));
}

// Fonts --------------------------------------------------------------------------------------

TEST_F(TextDraw, UnknownFontFallsBackToAppDefault)
{
    // An unknown name, the default name and a null name must all give the same pixels.
    const auto fallback = Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "no.such.font");
    EXPECT_EQ(fallback, Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "app.default"));
    EXPECT_EQ(fallback, Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, nullptr));
    // Asks for the unknown font a second time, so that the count below shows the message is not
    // repeated. The null name must not add a message either.
    Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "no.such.font");
    ASSERT_EQ(messages.size(), 1u); // reported once
    EXPECT_NE(messages[0].find("no.such.font"), std::string::npos);
}

TEST_F(TextDraw, WithoutAnyFontTheSystemFaceDraws)
{
    // Running the base part again clears the registry, which undoes the registration made in
    // TextDraw::SetUp.
    texttest::TextRenderFixture::SetUp(); // forget app.default
    const auto pixels = Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "anything");
    // Which faces exist depends on the machine, so a blank canvas skips the test and does not fail
    // it.
    if (IsEmpty(InkBox(pixels, kWidth, kHeight)))
        GTEST_SKIP() << "this machine has none of the system faces";
    EXPECT_FALSE(IsEmpty(InkBox(pixels, kWidth, kHeight)));
}

// Counts pixels with any alpha, antialiased edges included, as a measure of how heavy a text
// looks.
size_t InkPixels(const std::vector<uint32_t>& pixels)
{
    return size_t(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24; }));
}

TEST_F(TextDraw, StylesChangeTheInk)
{
    RegisterTestFont("bold", 20, "bold=\"true\"");
    RegisterTestFont("italic", 20, "italic=\"true\"");
    RegisterTestFont("underline", 20, "underline=\"true\"");
    const auto regular = Draw(kWidth, kHeight, kRect, "Hello", 0);
    const auto bold = Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "bold");
    const auto italic = Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "italic");
    const auto underline = Draw(kWidth, kHeight, kRect, "Hello", 0, 0xFF000000, "underline");
    // Bold must cover over a tenth more pixels than regular: with 300 regular pixels, at least
    // 331.
    EXPECT_GT(InkPixels(bold), InkPixels(regular) + InkPixels(regular) / 10);
    EXPECT_NE(italic, regular);
    const snGraphicRect plain = InkBox(regular, kWidth, kHeight);
    const snGraphicRect lined = InkBox(underline, kWidth, kHeight);
    // No letter of "Hello" goes below the baseline, so ink further down can only be the underline.
    EXPECT_GT(lined.bottom, plain.bottom);
}

// Caches -------------------------------------------------------------------------------------

TEST_F(TextDraw, RedrawingTheSameTextRasterisesNothing)
{
    // SetUp emptied the caches, so the counts that follow come from this one drawing.
    Draw(kWidth, kHeight, kRect, "Hello world", 0);
    const sntext::GlyphCacheStats first = sntext::TheGlyphCache().Stats();
    EXPECT_GT(first.rasterised, 0u);
    // The distinct ones are H, e, l, o, space, w, r and d, which makes 8. It is an upper limit, so
    // a cache that does not rasterise the space passes too.
    EXPECT_LE(first.rasterised, 8u); // distinct glyphs of "Hello world"

    const auto again = Draw(kWidth, kHeight, kRect, "Hello world", 0);
    const sntext::GlyphCacheStats second = sntext::TheGlyphCache().Stats();
    EXPECT_EQ(second.rasterised, first.rasterised);
    // The text has 11 characters, and on the second drawing each one has to be found in the cache.
    EXPECT_GE(second.hits, first.hits + 11);
    EXPECT_GE(sntext::TheShapingCache().Stats().hits, 1u);
    // Compares two drawings made from cached glyphs, so a cache entry damaged by use would show.
    EXPECT_EQ(again, Draw(kWidth, kHeight, kRect, "Hello world", 0));
}

// Hostile input ------------------------------------------------------------------------------

TEST_F(TextDraw, HostileCallsDrawNothingOrStayInside)
{
    // The calls up to the first check share this canvas, so a single look at it proves that none
    // of them left ink. It has to come before the huge rectangle, which may draw.
    texttest::Canvas canvas = texttest::MakeCanvas(kWidth, kHeight);
    snDrawText(nullptr, &kRect, "x", 0, 0xFF000000, nullptr);
    snDrawText(canvas.get(), nullptr, "x", 0, 0xFF000000, nullptr);
    snDrawText(canvas.get(), &kRect, nullptr, 0, 0xFF000000, nullptr);
    snDrawText(canvas.get(), &kRect, "", 0, 0xFF000000, nullptr);
    const snGraphicRect empty{50, 50, 50, 80};
    // Right and bottom lie before left and top, so width and height come out negative.
    const snGraphicRect inverted{200, 100, 10, 10};
    snDrawText(canvas.get(), &empty, "x", SN_DT_WORDBREAK, 0xFF000000, nullptr);
    snDrawText(canvas.get(), &inverted, "x", SN_DT_WORDBREAK | SN_DT_END_ELLIPSIS, 0xFF000000, nullptr);
    EXPECT_TRUE(IsEmpty(InkBox(texttest::Pixels(canvas.get(), kWidth, kHeight), kWidth, kHeight)));

    // The width of this rectangle is 2^32 - 1, which does not fit an int, so plain int subtraction
    // would overflow.
    const snGraphicRect huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    // Runs from no flags to every bit set, including contradictory alignments and unknown bits.
    // The text mixes a four byte character, an invalid byte and trailing empty lines. Nothing is
    // asserted about the pixels: the calls pass by returning.
    for (uint32_t flags : {0u, 0xFFFFFFFFu, uint32_t(SN_DT_CENTER | SN_DT_VCENTER),
                           uint32_t(SN_DT_RIGHT | SN_DT_BOTTOM | SN_DT_WORDBREAK)})
        snDrawText(canvas.get(), &huge, "Huge \xF0\x9F\x98\x80 \xC0 text\n\n", flags, 0xFF000000,
                   nullptr);

    // Each round adds 10 bytes that decode to 8 code points, so the text has 160000 of them. That
    // stays below the layout limit, and all 20000 lines really are laid out.
    std::string longText;
    for (int i = 0; i < 20000; ++i)
        longText += "word\xE2\x80\xA6 \xFF\n";
    // At 3 pixels wide not even one word fits, so word breaking cannot succeed by moving to the
    // next line.
    const snGraphicRect thin{0, 0, 3, kHeight};
    snDrawText(canvas.get(), &thin, longText.c_str(),
               SN_DT_WORDBREAK | SN_DT_END_ELLIPSIS | SN_DT_BOTTOM, 0xFF000000, nullptr);
    snGraphicRect measured{};
    // The answer is 1 on success and 0 when the rectangle or the place for the result is missing.
    EXPECT_EQ(snMeasureText(&huge, longText.c_str(), SN_DT_WORDBREAK, nullptr, &measured), 1);
    EXPECT_EQ(snMeasureText(nullptr, "x", 0, nullptr, &measured), 0);
    EXPECT_EQ(snMeasureText(&kRect, "x", 0, nullptr, nullptr), 0);
}

TEST_F(TextDraw, EmptyTextMeasuresAsNothingAtTheAlignedPlace)
{
    const snGraphicRect box = Measure(kRect, "", SN_DT_RIGHT | SN_DT_BOTTOM);
    EXPECT_TRUE(IsEmpty(box));
    // A box without size, aligned right and bottom, collapses into the corner at (220, 110).
    EXPECT_EQ(box.left, kRect.right);
    EXPECT_EQ(box.top, kRect.bottom);
}

// Texts too long to lay out --------------------------------------------------------------------

// A text longer than the layout takes is cut to its first part, said once however often it
// is drawn or measured.
TEST_F(TextDraw, TooLongTextIsCutAndSaidOnce)
{
    const size_t limit = sntext::kMaxLaidOutCodePoints;
    // The tail uses another letter and would add 1000 characters of width, so equal measurements
    // show that none of it was laid out.
    const std::string text = std::string(limit, 'x') + std::string(1000, 'y');
    const snGraphicRect wide{0, 0, 100, 100};
    // The byte count equals the character count because the text is ASCII: 524288 + 1000 = 525288.
    // The limit is written out in the message, so changing kMaxLaidOutCodePoints means changing
    // this string.
    const std::string said = "a text of " + std::to_string(text.size()) +
                             " bytes is longer than 524288 characters: only its first 524288 "
                             "are laid out";
    const snGraphicRect measured = Measure(wide, text.c_str(), 0);
    // Exactly at the limit, so nothing is cut and no message may be added; the single entry
    // expected below depends on that.
    const snGraphicRect cut = Measure(wide, std::string(limit, 'x').c_str(), 0);
    EXPECT_EQ(measured.right, cut.right);
    EXPECT_EQ(measured.bottom, cut.bottom);
    EXPECT_EQ(messages, std::vector<std::string>{"[snMeasureText]:" + said});
    // Drawing goes through another function than the one that reported first, and still must not
    // report the same text again.
    Draw(kWidth, kHeight, wide, text.c_str(), 0);
    Measure(wide, text.c_str(), 0);
    EXPECT_EQ(messages.size(), 1u);
}

// A host's output receives the messages instead of the system's debug output.
TEST_F(TextDraw, MessagesGoToTheOutputAHostChose)
{
    // Static because the lambda below captures nothing and so cannot reach a local variable. It
    // keeps its contents when the test is repeated in one process, hence the clear.
    static std::vector<std::string> received;
    received.clear();
    // Takes out the sink that SetUp installed, so that `messages` is not where the text goes.
    sntext::SetDebugSink(nullptr, nullptr);
    snSetTextRenderOutput([](const char* message) { received.push_back(message); });
    RegisterTestFont("odd", 12, "bold=\"yes\"");
    // Put back before the check, so later tests do not write into this vector.
    snSetTextRenderOutput(nullptr);
    EXPECT_EQ(received, std::vector<std::string>{
                            "[snRegisterFont]:font 'odd': bold 'yes' is neither true nor false"});
}

} // namespace
