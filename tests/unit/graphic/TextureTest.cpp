// Textures: filters, translation, normalisation, slices, locks and the mode record.
#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

using namespace GraphicTest;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kGreen = 0xFF00FF00;

// Draws a w x 1 texture 1:1 over a white canvas of the same size.
Pixels DrawRowOverWhite(snGraphicTexture* texture, int32_t width)
{
    // The canvas is as wide as the destination, so the vector read back holds one pixel per
    // texture column.
    CanvasPtr canvas = MakeCanvas(width, 1, kWhite);
    const snGraphicRect all = Rect(0, 0, width, 1);
    // The null source leaves the choice to the texture: its current slice, or the whole texture
    // when it has no slices. The slice tests below rely on this.
    DrawTexture(canvas.get(), &all, texture, nullptr);
    return ReadCanvas(canvas.get());
}

// One row of the filter table: a two-pixel texture and what it must look like over white under the
// given filter.
struct FilterCase {
    const char* name;
    snGraphicFilter filter;
    Pixels texture;
    Pixels expected;
};

TEST(TextureTest, FiltersDecideHowAlphaAndKeyPixelsDraw)
{
    // Blending adds the premultiplied colour to the background scaled by 255 minus alpha. For
    // 0x40102030 over white the background keeps 255 - 0x40 = 0xBF, so 0x10, 0x20 and 0x30 become
    // 0xCF, 0xDF and 0xEF. The last row has 7 in the top byte, where the filter kind sits, and
    // still blends like the alpha row.
    const FilterCase cases[] = {
        {"alpha blends", SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0),
         {0x40102030, 0x00000000}, {0xFFCFDFEF, kWhite}},
        {"opaque ignores alpha", SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_OPAQUE, 0, 0, 0),
         {0x40102030, 0x00000000}, {0xFF102030, 0xFF000000}},
        {"colour key drops key pixels",
         SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_COLORKEY, 0xFF, 0x00, 0xFF),
         {kMagenta, kGreen}, {kWhite, kGreen}},
        {"colour key ignores alpha byte of key pixels",
         SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_COLORKEY, 0xFF, 0x00, 0xFF),
         {0x80FF00FF, 0x40102030}, {kWhite, 0xFFCFDFEF}},
        {"unknown kind keeps the default", 0x07000000u, {0x40102030, 0}, {0xFFCFDFEF, kWhite}},
    };
    for (const FilterCase& c : cases) {
        TexturePtr texture = MakeTexture(2, 1, c.texture);
        SetTextureFilter(texture.get(), c.filter);
        EXPECT_EQ(DrawRowOverWhite(texture.get(), 2), c.expected) << c.name;
    }
}

TEST(TextureTest, TranslateReplacesExactlyTheGivenColour)
{
    // The second pixel differs from kMagenta in its alpha byte alone, so it shows that the
    // comparison covers all four channels and not just the colour.
    TexturePtr texture = MakeTexture(4, 1, {kMagenta, 0xFEFF00FF, kGreen, kMagenta});
    TranslateTexture(texture.get(), kMagenta, 0);
    EXPECT_EQ(ReadTexture(texture.get()), (Pixels{0, 0xFEFF00FF, kGreen, 0}));
    // The replacement is a straight-alpha colour, stored premultiplied.
    TranslateTexture(texture.get(), kGreen, 0x80FF0000);
    // Red 0xFF scaled by alpha 0x80 becomes 0x80, which gives 0x80800000 in place of green.
    EXPECT_EQ(ReadTexture(texture.get()), (Pixels{0, 0xFEFF00FF, 0x80800000, 0}));
}

struct NormalizeCase {
    const char* name;
    snGraphicFilter filter;
    Pixels before;
    Pixels after;
};

TEST(TextureTest, NormalizeBringsPixelsIntoTheFormTheyDrawIn)
{
    // A premultiplied channel may not exceed its alpha. In 0x40FF2030 only red does, so it is cut
    // from 0xFF to 0x40 while 0x20 and 0x30 stay; 0x80404040 already obeys the rule and is left
    // alone.
    const NormalizeCase cases[] = {
        {"opaque sets alpha", SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_OPAQUE, 0, 0, 0),
         {0x40102030, 0x00000000}, {0xFF102030, 0xFF000000}},
        {"alpha repairs channels above alpha", SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0),
         {0x40FF2030, 0x80404040}, {0x40402030, 0x80404040}},
        {"colour key clears key pixels",
         SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_COLORKEY, 0xFF, 0x00, 0xFF),
         {kMagenta, kGreen}, {0, kGreen}},
    };
    for (const NormalizeCase& c : cases) {
        TexturePtr texture = MakeTexture(2, 1, c.before);
        SetTextureFilter(texture.get(), c.filter);
        // This has to be drawn before normalising, because the call rewrites the pixels in place.
        const Pixels drawnBefore = DrawRowOverWhite(texture.get(), 2);
        NormalizeTexture(texture.get());
        EXPECT_EQ(ReadTexture(texture.get()), c.after) << c.name;
        // Repaired pixels are the one case that may draw differently afterwards.
        if (c.before == c.after || c.filter >> 24 != SN_GRAPHIC_FILTER_ALPHA) {
            // The opaque and colour key rows get here: their stored pixels change, but the filter
            // already drew them that way, so the picture must stay the same.
            EXPECT_EQ(DrawRowOverWhite(texture.get(), 2), drawnBefore) << c.name;
        }
    }
}

TEST(TextureTest, OpacityIsRecheckedAfterEveryLock)
{
    // The first draw finds the texture opaque and copies; the lock then makes it
    // translucent, which the next draw must blend.
    TexturePtr texture = MakeTexture(4, 1, Pixels(4, kGreen));
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 4), Pixels(4, kGreen));
    snGraphicLock lock{};
    ASSERT_EQ(LockTextureBits(texture.get(), &lock, nullptr), 1);
    WriteLock(lock, Pixels(4, 0x80008000));
    ASSERT_EQ(UnlockTextureBits(texture.get(), nullptr), 1);
    // The canvas keeps 255 - 0x80 = 0x7F of its white. Red and blue end at 0x7F, and green at 0x80
    // + 0x7F = 0xFF. A plain copy would have left 0x80008000 instead.
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 4), Pixels(4, 0xFF7FFF7F));
}

TEST(TextureTest, SlicesSelectTheSourceOfLaterDraws)
{
    // Four single-colour columns: slices pick one of them.
    const Pixels columns = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    TexturePtr texture = MakeTexture(4, 1, columns);
    // Right and bottom edges are exclusive, so the first two slices hold column 1 and column 3.
    // The third reaches past the 4 x 1 texture and the fourth has no area.
    const snGraphicRect slices[] = {Rect(1, 0, 2, 1), Rect(3, 0, 4, 1), Rect(2, 0, 9, 9),
                                    Rect(0, 0, 0, 0)};
    SetTextureSlice(texture.get(), 4, slices);
    // Setting the slices makes slice 0 current without a further call.
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 1), Pixels{columns[1]});
    SetTextureCurSlice(texture.get(), 1);
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 1), Pixels{columns[3]});
    SetTextureCurSlice(texture.get(), 4); // out of range: ignored
    SetTextureCurSlice(texture.get(), -1);
    // Index 4 is one past the last of the four slices. Both refused calls must leave slice 1
    // selected rather than fall back to slice 0.
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 1), Pixels{columns[3]});
    SetTextureCurSlice(texture.get(), 2); // cut to the texture: columns 2 and 3
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 2), (Pixels{columns[2], columns[3]}));
    SetTextureCurSlice(texture.get(), 3); // empty slice: nothing drawn
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 1), Pixels{kWhite});

    // An explicit source wins over the current slice.
    CanvasPtr canvas = MakeCanvas(1, 1, kWhite);
    const snGraphicRect one = Rect(0, 0, 1, 1);
    const snGraphicRect source = Rect(0, 0, 1, 1);
    // The empty slice 3 is still current here, so a drawn pixel can come from the explicit source
    // alone.
    DrawTexture(canvas.get(), &one, texture.get(), &source);
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels{columns[0]});

    // No slices: the whole texture again, and slice 0 is its only index.
    SetTextureSlice(texture.get(), 0, nullptr);
    SetTextureCurSlice(texture.get(), 0);
    // With the slices gone, a null source means all four columns again.
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 4), columns);
}

TEST(TextureTest, NewSlicesResetTheCurrentSlice)
{
    TexturePtr texture = MakeTexture(2, 1, {0xFF000001, 0xFF000002});
    const snGraphicRect two[] = {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)};
    SetTextureSlice(texture.get(), 2, two);
    SetTextureCurSlice(texture.get(), 1);
    // The table is the same as before, yet the selection must return from slice 1 to slice 0: a
    // new table resets it even when nothing in it changed.
    SetTextureSlice(texture.get(), 2, two);
    EXPECT_EQ(DrawRowOverWhite(texture.get(), 1), Pixels{0xFF000001u});
}

TEST(TextureTest, LocksGiveTheRequestedBlock)
{
    TexturePtr texture = MakeTexture(3, 3, Pixels(9, 0));
    // The right edge 5 lies beyond the 3 pixel wide texture and is cut to 3, which leaves columns
    // 1 and 2 of row 1: a 2 x 1 block.
    const snGraphicRect rect = Rect(1, 1, 5, 2);
    snGraphicLock lock{};
    ASSERT_EQ(LockTextureBits(texture.get(), &lock, &rect), 1);
    EXPECT_EQ(lock.width, 2);
    EXPECT_EQ(lock.height, 1);
    // The pitch is that of the whole texture, 3 pixels of 4 bytes, and not of the locked block.
    // Code that walks the rows of a lock must step by it.
    EXPECT_EQ(lock.pitch, 12);
    // The bits start at the block's own corner, so index 0 is texture pixel (1, 1), which is 1 * 3
    // + 1 = 4 in the full image.
    static_cast<uint32_t*>(lock.bits)[0] = kGreen;
    EXPECT_EQ(UnlockTextureBits(texture.get(), nullptr), 1);
    // The lock was closed by the call before, so a second unlock reports 0.
    EXPECT_EQ(UnlockTextureBits(texture.get(), nullptr), 0);
    EXPECT_EQ(ReadTexture(texture.get())[4], kGreen);
    // A negative left edge makes the lock fail, whereas a right edge that is too large is merely
    // cut.
    const snGraphicRect outside = Rect(-1, 0, 1, 1);
    EXPECT_EQ(LockTextureBits(texture.get(), &lock, &outside), 0);
}

TEST(TextureTest, UnknownModeKindKeepsTheMode)
{
    TexturePtr texture = MakeTexture(1, 1, {kGreen});
    // A known mode is set first, so that the two unknown values have something to overwrite if
    // they were accepted.
    SetMode(texture.get(), SN_GRAPHIC_MODE_CENTER);
    SetMode(texture.get(), 4);
    SetMode(texture.get(), -1);
    CanvasPtr canvas = MakeCanvas(3, 3, kWhite);
    const snGraphicRect all = Rect(0, 0, 3, 3);
    DrawTexture(canvas.get(), &all, texture.get(), nullptr);
    Pixels expected(9, kWhite);
    // Centring the single pixel in 3 x 3 puts it at (1, 1), index 1 * 3 + 1 = 4, with the white
    // canvas untouched around it.
    expected[4] = kGreen;
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);
}

} // namespace
