// Texture draws: blend arithmetic, clip and origin, and the four modes.
#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

using namespace GraphicTest;

namespace {

// Draws small textures with known pixels onto small canvases and compares the whole result, or
// selected pixels, with values worked out by hand. The blend, stretch interpolation and nine-grid
// tests run once through the fast paths and once through the reference paths, so both must give
// the same answers. They flip the switch themselves and set it back to 0 after their loops. The
// other tests leave the switch alone. Most source colours are opaque, which takes blending out of
// the picture when placement is what matters.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBlue = 0xFF0000FF;

// Colours are premultiplied 0xAARRGGBB. The alpha is signed and wider than a byte so that values
// outside 0 to 255 can be passed too.
struct BlendCase {
    const char* name;
    uint32_t canvas;
    uint32_t texture;
    int32_t alpha;
    uint32_t expected;
};

// Premultiplied over with a constant alpha: s' = s x a / 255 (every channel, rounded),
// result = s' + d x (255 - alpha of s') / 255, channels saturating at 255.
TEST(TextureDrawTest, BlendIsPremultipliedOverWithConstantAlpha)
{
    // Worked through for "half alpha of half": 0x80 x 128 / 255 rounds to 0x40 for alpha and red,
    // the white canvas keeps 255 - 64 = 191 (0xBF), and red becomes 64 + 191 = 255. In "invalid
    // source saturates" red exceeds its alpha of 16, so 255 + 239 has to stop at 255 instead of
    // carrying into the alpha byte.
    const BlendCase cases[] = {
        {"opaque replaces", kBlue, 0xFF102030, 255, 0xFF102030},
        {"transparent keeps", kBlue, 0x00000000, 255, kBlue},
        {"half red over blue", kBlue, 0x80800000, 255, 0xFF80007F},
        {"half alpha of opaque", kBlue, 0xFFFF0000, 128, 0xFF80007F},
        {"half alpha of half", kWhite, 0x80800000, 128, 0xFFFFBFBF},
        {"onto transparent keeps source", 0, 0x80402010, 255, 0x80402010},
        {"onto transparent scaled", 0, 0xFFFFFFFF, 51, 0x33333333},
        {"alpha 1", kBlack, kWhite, 1, 0xFF010101},
        {"alpha 254", kBlack, kWhite, 254, 0xFFFEFEFE},
        {"alpha 0 draws nothing", kBlue, kWhite, 0, kBlue},
        {"alpha above 255 is 255", kBlue, 0xFF102030, 300, 0xFF102030},
        {"negative alpha is 0", kBlue, kWhite, -5, kBlue},
        {"invalid source saturates", kWhite, 0x10FF0000, 255, 0xFFFFEFEF},
        {"colour without alpha adds", 0xFF000080, 0x00400000, 255, 0xFF400080},
    };
    for (const BlendCase& c : cases) {
        for (int reference = 0; reference < 2; ++reference) {
            snGraphicUseReferencePaths(reference);
            // Five pixels: four in the fast paths' wide steps, one in their single steps.
            CanvasPtr canvas = MakeCanvas(5, 1, c.canvas);
            TexturePtr texture = MakeTexture(5, 1, Pixels(5, c.texture));
            const snGraphicRect all = Rect(0, 0, 5, 1);
            DrawTextureEx(canvas.get(), &all, texture.get(), nullptr, c.alpha);
            EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(5, c.expected))
                << c.name << (reference ? " (reference)" : " (fast)");
        }
        // The EXPECT checks carry on after a mismatch, so this reset is still reached.
        snGraphicUseReferencePaths(0);
    }
}

TEST(TextureDrawTest, DrawIsConfinedToTheClipAndFollowsTheOrigin)
{
    CanvasPtr canvas = MakeCanvas(6, 4);
    // One white pixel stretched over the destination fills it evenly, so only the placement is
    // under test.
    TexturePtr texture = MakeTexture(1, 1, {kWhite});
    SetWindowOrg(canvas.get(), 10, 10, nullptr);
    const snGraphicRect clip = Rect(11, 10, 14, 12); // canvas pixels x 1..3, y 0..1
    SetCanvasClip(canvas.get(), &clip, nullptr);
    const snGraphicRect destination = Rect(12, 11, 20, 20); // canvas pixels from (2, 1)
    DrawTexture(canvas.get(), &destination, texture.get(), nullptr);
    Pixels expected(24, 0u);
    // Clip and destination overlap in columns 2 and 3 of row 1 alone; the other 22 pixels must
    // stay untouched.
    expected[1 * 6 + 2] = kWhite;
    expected[1 * 6 + 3] = kWhite;
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);
}

TEST(TextureDrawTest, StretchAtOneToOneIsAnExactCopy)
{
    // Neighbours in a row differ by 0x10 per colour channel, so a sampling position that is off by
    // a fraction of a pixel would change the values.
    Pixels pixels(7 * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0x10101010u * uint32_t(i % 16) | 0xFF000000u;
    TexturePtr texture = MakeTexture(7, 3, pixels);
    CanvasPtr canvas = MakeCanvas(7, 3);
    const snGraphicRect all = Rect(0, 0, 7, 3);
    DrawTexture(canvas.get(), &all, texture.get(), nullptr);
    EXPECT_EQ(ReadCanvas(canvas.get()), pixels);
}

// The value must be at most 255, or it spills into the next channel.
uint32_t Gray(uint32_t v)
{
    return 0xFF000000u | v << 16 | v << 8 | v;
}

TEST(TextureDrawTest, StretchInterpolatesBetweenPixelCentres)
{
    for (int reference = 0; reference < 2; ++reference) {
        snGraphicUseReferencePaths(reference);
        // Pixel x samples the source at (x + 0.5) x 2 / 4 - 0.5, that is at -0.25, 0.25, 0.75 and
        // 1.25. The outer two are held at the edge pixels, and the inner two give 255 x 0.25 = 64
        // and 255 x 0.75 = 191 after rounding.
        TexturePtr texture = MakeTexture(2, 1, {kBlack, kWhite});
        CanvasPtr wide = MakeCanvas(4, 1);
        const snGraphicRect four = Rect(0, 0, 4, 1);
        DrawTexture(wide.get(), &four, texture.get(), nullptr);
        EXPECT_EQ(ReadCanvas(wide.get()), (Pixels{Gray(0), Gray(64), Gray(191), Gray(255)}));

        TexturePtr column = MakeTexture(1, 2, {kBlack, kWhite});
        CanvasPtr tall = MakeCanvas(1, 4);
        const snGraphicRect down = Rect(0, 0, 1, 4);
        DrawTexture(tall.get(), &down, column.get(), nullptr);
        const Pixels got = ReadCanvas(tall.get());
        // A failed lock yields an empty vector, so the size is checked before indexing.
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(got[0], Gray(0));
        // Going down, the two blended rows may be off by one step per channel, while the end rows
        // must be exact.
        EXPECT_LE(MaxChannelDifference({got[1]}, {Gray(64)}), 1u);
        EXPECT_LE(MaxChannelDifference({got[2]}, {Gray(191)}), 1u);
        EXPECT_EQ(got[3], Gray(255));

        // Halving averages neighbouring pairs.
        TexturePtr four_ = MakeTexture(4, 1, {Gray(0), Gray(100), Gray(200), Gray(255)});
        CanvasPtr narrow = MakeCanvas(2, 1);
        const snGraphicRect two = Rect(0, 0, 2, 1);
        DrawTexture(narrow.get(), &two, four_.get(), nullptr);
        // The samples fall at 0.5 and 2.5, so the values are (0 + 100) / 2 = 50 and (200 + 255) /
        // 2 = 227.5, rounded up to 228.
        EXPECT_EQ(ReadCanvas(narrow.get()), (Pixels{Gray(50), Gray(228)}));
    }
    snGraphicUseReferencePaths(0);
}

TEST(TextureDrawTest, StretchOfOnePixelFillsAHugeDestinationOnlyInsideTheCanvas)
{
    TexturePtr texture = MakeTexture(1, 1, {kBlue});
    CanvasPtr canvas = MakeCanvas(16, 16);
    // The width of 2^32 - 1 overflows int32_t. With a source of one pixel the right colour is
    // known at any position, however large the scale.
    const snGraphicRect huge = Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    DrawTexture(canvas.get(), &huge, texture.get(), nullptr);
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(256, kBlue));
}

// A 6 x 6 source made of nine uniform 2 x 2 cells, colours 1 to 9 row by row.
Pixels NineCells()
{
    // The cell number sits in the lowest byte: pixel (5, 2) gives 1 x 3 + 2 + 1 = 6. Because a
    // cell is uniform, stretching within it keeps its colour, and mixing it with a neighbour does
    // not.
    Pixels pixels(36);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            pixels[size_t(y * 6 + x)] = 0xFF000000u | uint32_t((y / 2) * 3 + x / 2 + 1);
    return pixels;
}

// Expected nine-grid picture: column widths and row heights of the cells.
Pixels GridPicture(const int (&widths)[3], const int (&heights)[3])
{
    // A width or height of 0 drops that column or row. Widths {1, 0, 2} with heights {1, 0, 1}
    // give 1 3 3 over 7 9 9.
    Pixels pixels;
    for (int row = 0; row < 3; ++row)
        for (int y = 0; y < heights[row]; ++y)
            for (int column = 0; column < 3; ++column)
                for (int x = 0; x < widths[column]; ++x)
                    pixels.push_back(0xFF000000u | uint32_t(row * 3 + column + 1));
    return pixels;
}

TEST(TextureDrawTest, NineGridKeepsCornersAndStretchesEdgesWithoutBleeding)
{
    struct Case {
        const char* name;
        int32_t width, height;
        int insets[4];
        int widths[3], heights[3];
    };
    // The sizes in a case add up to the canvas, as 2 + 6 + 2 = 10. In the last case the corners
    // need 4 columns but have 3, so the middle vanishes, the left corner gets 1 and the right one
    // the remaining 2.
    const Case cases[] = {
        {"larger", 10, 7, {2, 2, 2, 2}, {2, 6, 2}, {2, 3, 2}},
        {"same size", 6, 6, {2, 2, 2, 2}, {2, 2, 2}, {2, 2, 2}},
        {"smaller than corners", 3, 2, {2, 2, 2, 2}, {1, 0, 2}, {1, 0, 1}},
    };
    for (int reference = 0; reference < 2; ++reference) {
        snGraphicUseReferencePaths(reference);
        for (const Case& c : cases) {
            TexturePtr texture = MakeTexture(6, 6, NineCells());
            SetMode(texture.get(), SN_GRAPHIC_MODE_NINEGRID, c.insets[0], c.insets[1],
                    c.insets[2], c.insets[3]);
            CanvasPtr canvas = MakeCanvas(c.width, c.height);
            const snGraphicRect all = Rect(0, 0, c.width, c.height);
            DrawTexture(canvas.get(), &all, texture.get(), nullptr);
            EXPECT_EQ(ReadCanvas(canvas.get()), GridPicture(c.widths, c.heights)) << c.name;
        }
    }
    snGraphicUseReferencePaths(0);
}

TEST(TextureDrawTest, NineGridCornersAreUnscaledSourcePixels)
{
    // The factor gives each pixel its own colour, and 63 x 0x030507 still fits in 24 bits, so the
    // alpha byte stays intact.
    Pixels pixels(8 * 8);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | uint32_t(i * 0x030507);
    TexturePtr texture = MakeTexture(8, 8, pixels);
    // The insets run left, top, right, bottom. They differ between opposite sides, so a mixed-up
    // order would fail the corner checks.
    SetMode(texture.get(), SN_GRAPHIC_MODE_NINEGRID, 3, 2, 2, 3);
    CanvasPtr canvas = MakeCanvas(40, 30);
    const snGraphicRect all = Rect(0, 0, 40, 30);
    DrawTexture(canvas.get(), &all, texture.get(), nullptr);
    const Pixels got = ReadCanvas(canvas.get());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(got[size_t(y * 40 + x)], pixels[size_t(y * 8 + x)]) << "top left";
    // The bottom right corner is 2 wide and 3 high. It starts at (40 - 2, 30 - 3) = (38, 27) on
    // the canvas and at (8 - 2, 8 - 3) = (6, 5) in the source.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(got[size_t((27 + y) * 40 + 38 + x)], pixels[size_t((5 + y) * 8 + 6 + x)])
                << "bottom right";
}

TEST(TextureDrawTest, TileRepeatsFromTheDestinationCorner)
{
    const uint32_t a = 0xFF00000A, b = 0xFF00000B, c = 0xFF00000C, d = 0xFF00000D;
    TexturePtr texture = MakeTexture(2, 2, {a, b, c, d});
    SetMode(texture.get(), SN_GRAPHIC_MODE_TILE);
    CanvasPtr canvas = MakeCanvas(6, 4);
    // The clip starts inside the first tile: the pattern still starts at the destination.
    const snGraphicRect clip = Rect(2, 1, 6, 4);
    SetCanvasClip(canvas.get(), &clip, nullptr);
    const snGraphicRect destination = Rect(1, 0, 6, 3);
    DrawTexture(canvas.get(), &destination, texture.get(), nullptr);
    // Canvas pixel (2, 1) lies (1, 1) from the destination corner, which is d; a pattern started
    // at the clip would show a there. Row 3 stays empty because the destination ends above it,
    // although the clip includes it.
    const Pixels expected = {0, 0, 0, 0, 0, 0,  //
                             0, 0, d, c, d, c,  //
                             0, 0, b, a, b, a,  //
                             0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);
}

TEST(TextureDrawTest, CenterDrawsUnscaledAndCropsToTheDestination)
{
    const uint32_t a = 0xFF00000A, b = 0xFF00000B, c = 0xFF00000C, d = 0xFF00000D;
    TexturePtr small = MakeTexture(2, 2, {a, b, c, d});
    SetMode(small.get(), SN_GRAPHIC_MODE_CENTER);
    CanvasPtr canvas = MakeCanvas(5, 4);
    const snGraphicRect all = Rect(0, 0, 5, 4);
    DrawTexture(canvas.get(), &all, small.get(), nullptr);
    // The left margin is (5 - 2) / 2 = 1, rounded down, so the spare column falls on the right;
    // the top margin is (4 - 2) / 2 = 1.
    const Pixels expected = {0, 0, 0, 0, 0,  //
                             0, a, b, 0, 0,  //
                             0, c, d, 0, 0,  //
                             0, 0, 0, 0, 0};
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);

    Pixels big(16);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = 0xFF000000u | uint32_t(i);
    TexturePtr large = MakeTexture(4, 4, big);
    SetMode(large.get(), SN_GRAPHIC_MODE_CENTER);
    CanvasPtr window = MakeCanvas(4, 4);
    const snGraphicRect middle = Rect(1, 1, 3, 3);
    DrawTexture(window.get(), &middle, large.get(), nullptr);
    // The texture is 2 pixels larger than the destination each way, so 1 is cut from each side and
    // source pixels (1, 1) to (2, 2) remain.
    const Pixels cropped = {0, 0, 0, 0,  //
                            0, big[5], big[6], 0,  //
                            0, big[9], big[10], 0,  //
                            0, 0, 0, 0};
    EXPECT_EQ(ReadCanvas(window.get()), cropped);
}

} // namespace
