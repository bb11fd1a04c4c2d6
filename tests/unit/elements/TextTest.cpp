#include "elements/Text.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <snGraphic.h>
#include <snTextRender.h>

#include "DebugCapture.h"
#include "References.h"
#include "TextTestFont.h"
#include "VisualTestObjects.h"

namespace Sarnic {
namespace {

using Test::DebugCapture;
using Test::EventLog;
using Test::MakeRef;

// The colour arithmetic: fade all four channels by the combined opacity, then premultiply.
struct ColorCase {
    // Alpha in the top byte, then red, green and blue, not yet premultiplied.
    uint32_t color;
    uint8_t blend;
    uint8_t alpha;
    uint32_t expected;
};

class TextDrawColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(TextDrawColorTest, FadesThenPremultiplies)
{
    const ColorCase& c = GetParam();
    EXPECT_EQ(TextDrawColor(Type::tagARGB(c.color), c.blend, c.alpha).Value(), c.expected);
}

// Each step is (value x (weight + 1)) >> 8, so weight 255 leaves a value as it is and weight 0
// makes any byte 0. Premultiplying uses the alpha after fading. For 0x80FF8040 at full opacity the
// alpha stays 128, and the channels become (255 x 129) >> 8 = 128, (128 x 129) >> 8 = 64 and (64 x
// 129) >> 8 = 32, giving 0x80804020.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, TextDrawColorTest,
    testing::Values(
        // Fully opaque everywhere: the library receives the colour itself.
        ColorCase{0xFF0000FF, 255, 255, 0xFF0000FF},
        ColorCase{0xFFFFFFFF, 255, 255, 0xFFFFFFFF},
        // Blend 128: alpha and blue fade to (255 x 129) >> 8 = 128, blue premultiplies to
        // (128 x 129) >> 8 = 64.
        ColorCase{0xFF0000FF, 128, 255, 0x80000040},
        // The view's alpha weighs the same as the blend value.
        ColorCase{0xFF0000FF, 255, 128, 0x80000040},
        // A colour that is translucent itself is premultiplied by its own alpha.
        ColorCase{0x80FF8040, 255, 255, 0x80804020},
        // a = (200 x 101) >> 8 = 78; channels (255 x 79) >> 8 = 78; premultiplied 24.
        ColorCase{0xFFFFFFFF, 200, 100, 0x4E181818},
        // Nothing shows at opacity 0, whatever the colour.
        ColorCase{0xFFFFFFFF, 0, 255, 0x00000000},
        ColorCase{0xFFFFFFFF, 255, 0, 0x00000000},
        ColorCase{0x00FFFFFF, 255, 255, 0x00000000}));


TEST(TextTest, StartsTransparentInOpaqueBlackWithTheDefaultFont)
{
    const RefPtr<Text> t = MakeRef<Text>();
    EXPECT_STREQ(t->GetType(), "Text");
    EXPECT_TRUE(t->CheckType(Text::TypeName));
    EXPECT_TRUE(t->GetTransparent());
    EXPECT_EQ(t->GetText(), "");
    EXPECT_EQ(t->GetFont(), "");
    EXPECT_EQ(t->GetAlign(), 0u);
    EXPECT_EQ(t->GetColor().Value(), 0xFF000000u);
}

// Values that SetValue takes or refuses, and what is left.
struct ValueCase {
    SNData value;
    const char* text;    // the text afterwards (it starts as "before")
    const char* message; // null: nothing reported, and the text is redrawn
};

class TextSetValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(TextSetValueTest, TakesStringsAndNumbersOnly)
{
    const ValueCase& c = GetParam();
    const RefPtr<Text> t = MakeRef<Text>();
    t->SetSize({30, 10}, false);
    t->SetValue(SNData("before"));
    DebugCapture capture;
    EventLog log(*t);
    t->SetValue(c.value);
    EXPECT_EQ(t->GetText(), c.text);
    if (c.message) {
        EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(log.Take(), "");
    } else {
        EXPECT_TRUE(capture.Messages().empty());
        EXPECT_EQ(log.Take(), "inv 0,0,30,10;");
    }
    SNData out;
    t->GetValue(out);
    EXPECT_EQ(out.GetKind(), SNData::KIND_STRING);
    EXPECT_EQ(out.ToString(), c.text);
}

// An empty string is a real value that clears the text and redraws it, whereas nil is refused and
// leaves "before" in place.
INSTANTIATE_TEST_SUITE_P(
    Values, TextSetValueTest,
    testing::Values(
        ValueCase{SNData("hello"), "hello", nullptr},
        ValueCase{SNData(""), "", nullptr},
        ValueCase{SNData(12.0), "12", nullptr},
        ValueCase{SNData(int32_t{-7}), "-7", nullptr},
        ValueCase{SNData(true), "before", "[Text:SetValue]:can not convert 'boolean' to 'string'"},
        ValueCase{SNData(), "before", "[Text:SetValue]:can not convert 'nil' to 'string'"},
        ValueCase{SNData::MakeTable(), "before",
                  "[Text:SetValue]:can not convert 'table' to 'string'"}));

TEST(TextTest, FontColourAndAlignmentChangeWithoutARedraw)
{
    const RefPtr<Text> t = MakeRef<Text>();
    t->SetSize({30, 10}, false);
    EventLog log(*t);
    t->SetFont("title");
    t->SetColor(Type::tagARGB(0x80FF0000));
    t->SetAlign(SN_DT_CENTER | SN_DT_VCENTER);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(t->GetFont(), "title");
    EXPECT_EQ(t->GetColor().Value(), 0x80FF0000u);
    EXPECT_EQ(t->GetAlign(), 5u);
}

// Drawing ---------------------------------------------------------------------------------

constexpr int kCanvasWidth = 40;
// The canvas of 40 x 30 is larger than the 20 x 20 text on purpose, leaving room to the right and
// below where stray ink would be seen.
constexpr int kCanvasHeight = 30;

class TextDrawTest : public testing::Test {
protected:
    static void SetUpTestSuite() { Sarnic::Test::RegisterTextTestFonts(); }

    void SetUp() override
    {
        canvas = CreateCanvas(kCanvasWidth, kCanvasHeight, 0);
        ASSERT_NE(canvas, nullptr);
        text = MakeRef<Text>();
        text->SetSize({20, 20}, false);
    }
    void TearDown() override
    {
        text.Reset();
        DeleteCanvas(canvas);
    }

    // Returns the canvas row by row without padding, so pixel (x, y) is at y * kCanvasWidth + x.
    // The result is empty if the canvas cannot be locked.
    std::vector<uint32_t> Pixels() const
    {
        std::vector<uint32_t> pixels;
        snGraphicLock lock{};
        if (!LockCanvasBits(canvas, &lock, nullptr))
            return pixels;
        for (int y = 0; y < lock.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const char*>(lock.bits) + static_cast<intptr_t>(y) * lock.pitch);
            // Copies only the visible width; the pitch may be larger than that, and extra bytes
            // would shift every later row.
            pixels.insert(pixels.end(), row, row + lock.width);
        }
        UnlockCanvasBits(canvas, nullptr);
        return pixels;
    }

    // The pixel of the most ink, and whether any ink lies outside the text's rectangle.
    struct Ink {
        uint32_t strongest = 0;
        bool outside = false;
        bool any = false;
    };
    // Needs a full picture from Pixels, since the index is not checked against its size. The text
    // is drawn at the canvas origin, so its size alone gives the right and bottom limits.
    Ink InkOf(const std::vector<uint32_t>& pixels) const
    {
        Ink ink;
        for (int y = 0; y < kCanvasHeight; ++y) {
            for (int x = 0; x < kCanvasWidth; ++x) {
                const uint32_t p = pixels[static_cast<size_t>(y * kCanvasWidth + x)];
                if ((p >> 24) == 0)
                    continue;
                ink.any = true;
                if (x >= text->GetSize().cx || y >= text->GetSize().cy)
                    ink.outside = true;
                // Strength is the alpha alone, and on a tie the first pixel found stays. Edge
                // pixels that a glyph covers only partly have less alpha and so do not hide the
                // full colour.
                if ((p >> 24) > (ink.strongest >> 24))
                    ink.strongest = p;
            }
        }
        return ink;
    }

    std::vector<uint32_t> DrawOnce(uint8_t alpha = 255)
    {
        const snGraphicRect all{0, 0, kCanvasWidth, kCanvasHeight};
        // Clears the canvas to 0 first, so that the picture holds this drawing alone and results
        // of separate calls can be compared pixel by pixel.
        FillSolidRectEx(canvas, 0, &all, SN_GRAPHIC_FILL_COPY);
        EXPECT_TRUE(text->Draw(canvas, SNRect(0, 0, kCanvasWidth, kCanvasHeight), alpha));
        return Pixels();
    }

    snGraphicCanvas* canvas = nullptr;
    RefPtr<Text> text;
};

// A full block fills whole pixels, so its strongest pixel is the colour the element handed
// to the library.
TEST_F(TextDrawTest, DrawsTheFadedPremultipliedColourInsideItsRectangle)
{
    text->SetValue(SNData(Sarnic::Test::kFullBlock));
    text->SetColor(Type::tagARGB(0xFF0000FF));
    Ink ink = InkOf(DrawOnce());
    ASSERT_TRUE(ink.any);
    EXPECT_FALSE(ink.outside);
    EXPECT_EQ(ink.strongest, 0xFF0000FFu);

    text->SetBlendValue(128);
    ink = InkOf(DrawOnce());
    EXPECT_EQ(ink.strongest, 0x80000040u);

    // The blend value goes back to full so that only the alpha passed to Draw fades the text. Both
    // ways must give the same pixel; with both at 128 the text would be fainter.
    text->SetBlendValue(255);
    ink = InkOf(DrawOnce(128));
    EXPECT_EQ(ink.strongest, 0x80000040u);
}

TEST_F(TextDrawTest, WithoutAFontDrawsWithTheDefaultOne)
{
    text->SetValue(SNData("Ag"));
    const std::vector<uint32_t> unnamed = DrawOnce();
    EXPECT_TRUE(InkOf(unnamed).any);
    // Naming the default font must give the same picture as naming none.
    text->SetFont(kDefaultFontName);
    EXPECT_EQ(DrawOnce(), unnamed);
    // The test's other font is larger: a different picture.
    text->SetFont(Sarnic::Test::kLargeFontName);
    EXPECT_NE(DrawOnce(), unnamed);
}

TEST_F(TextDrawTest, AnUnknownFontFallsBackAndStillDraws)
{
    text->SetValue(SNData("Ag"));
    const std::vector<uint32_t> unnamed = DrawOnce();
    text->SetFont("no.such.font");
    DebugCapture capture;
    // The fallback is the default font, so the picture equals the one drawn before any font was
    // named.
    EXPECT_EQ(DrawOnce(), unnamed);
}

TEST_F(TextDrawTest, EmptyTextAndHostileCallsDrawNothingAndNeverCrash)
{
    EXPECT_FALSE(InkOf(DrawOnce()).any);
    text->SetValue(SNData("Ag"));
    // Draw returns true even without a canvas to draw on.
    EXPECT_TRUE(text->Draw(nullptr, SNRect(0, 0, 10, 10), 255));
    text->SetSize({-5, -5}, false);
    EXPECT_FALSE(InkOf(DrawOnce()).any);
    // The largest 32-bit size, where adding any positive offset would overflow, together with
    // every alignment bit set. The picture is not examined; the call only has to return true and
    // come back.
    text->SetSize({0x7FFFFFFF, 0x7FFFFFFF}, false);
    text->SetAlign(0xFFFFFFFF);
    DrawOnce();
}

} // namespace
} // namespace Sarnic
