// Hostile input: absurd sizes, null and wrong handles, extreme rectangles and records.
#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

using namespace GraphicTest;

namespace {

// Feeds the graphic functions sizes, handles, rectangles and slice counts that no sensible caller
// would pass, and checks that they are refused or cut to the canvas. Where a call must do nothing,
// the test starts from known pixels and compares them afterwards, so a stray draw shows up. The
// rectangle test runs through both the fast and the reference drawing paths, and has to switch
// back to the fast ones at its end.
struct SizeCase {
    int32_t width;
    int32_t height;
    bool created;
};

TEST(HostileInputTest, SizesOutsideTheLimitsCreateNothing)
{
    // The limits are met from both sides: 16384 x 1 is created and 16385 x 1 is not. 16384 x 16384
    // is refused although each side alone is allowed, so the area is bounded too. 65536 x 65536 is
    // 2^32 pixels, which would wrap to 0 in 32-bit arithmetic and pass for a tiny image.
    const SizeCase cases[] = {
        {0, 0, false},          {0, 5, false},          {5, 0, false},
        {-1, 5, false},         {5, -1, false},         {INT32_MIN, INT32_MIN, false},
        {INT32_MAX, INT32_MAX, false}, {100000, 100000, false}, {16385, 1, false},
        {1, 16385, false},      {16384, 16384, false},  {65536, 65536, false},
        {16384, 1, true},       {1, 16384, true},       {1, 1, true},
    };
    for (const SizeCase& c : cases) {
        CanvasPtr canvas(CreateCanvas(c.width, c.height, 0));
        TexturePtr texture(CreateTexture(c.width, c.height));
        EXPECT_EQ(canvas != nullptr, c.created) << c.width << "x" << c.height;
        EXPECT_EQ(texture != nullptr, c.created) << c.width << "x" << c.height;
    }
}

TEST(HostileInputTest, NullHandlesAndPointersAreIgnored)
{
    const snGraphicRect rect = Rect(0, 0, 4, 4);
    snGraphicRect out{};
    // Starts away from zero, so the checks below prove that GetWindowOrg writes (0, 0) for a null
    // canvas.
    snGraphicPoint point{3, 4};
    snGraphicLock lock{};
    const snGraphicMode mode{SN_GRAPHIC_MODE_TILE, {0, 0, 0, 0}};
    DeleteCanvas(nullptr);
    DeleteTexture(nullptr);
    SetCanvasClip(nullptr, &rect, &out);
    GetWindowOrg(nullptr, &point);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    SetWindowOrg(nullptr, 1, 1, &point);
    SetCanvasFilter(nullptr, 0);
    FillSolidRect(nullptr, 0xFFFFFFFF, &rect);
    FillSolidRectEx(nullptr, 0, &rect, 0);
    EXPECT_EQ(LockCanvasBits(nullptr, &lock, &rect), 0);
    EXPECT_EQ(UnlockCanvasBits(nullptr, &rect), 0);
    EXPECT_EQ(LockTextureBits(nullptr, &lock, nullptr), 0);
    EXPECT_EQ(UnlockTextureBits(nullptr, nullptr), 0);
    SetTextureFilter(nullptr, 0);
    SetTextureMode(nullptr, &mode);
    TranslateTexture(nullptr, 0, 0);
    SetTextureSlice(nullptr, 1, &rect);
    SetTextureCurSlice(nullptr, 0);
    NormalizeTexture(nullptr);
    DrawTexture(nullptr, &rect, nullptr, nullptr);
    DrawTextureEx(nullptr, &rect, nullptr, nullptr, 255);

    // From here the handles are valid and one other argument is null. The canvas is green, the
    // texture red and the fill white, so any call that drew would change the final comparison.
    CanvasPtr canvas = MakeCanvas(4, 4, 0xFF00FF00);
    TexturePtr texture = MakeTexture(4, 4, Pixels(16, 0xFFFF0000));
    GetWindowOrg(canvas.get(), nullptr);
    FillSolidRect(canvas.get(), 0xFFFFFFFF, nullptr);
    EXPECT_EQ(LockCanvasBits(canvas.get(), nullptr, &rect), 0);
    EXPECT_EQ(LockTextureBits(texture.get(), nullptr, nullptr), 0);
    SetTextureMode(texture.get(), nullptr);
    DrawTexture(canvas.get(), nullptr, texture.get(), nullptr);
    DrawTexture(canvas.get(), &rect, nullptr, nullptr);
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(16, 0xFF00FF00u));
}

// The casts hand a live object to the functions of the other kind. The two delete calls must do
// nothing: the smart pointers still own both objects, and the reads at the end need them alive
// with their pixels unchanged.
TEST(HostileInputTest, HandlesOfTheOtherKindAreRefused)
{
    CanvasPtr canvas = MakeCanvas(2, 2, 0xFF00FF00);
    TexturePtr texture = MakeTexture(2, 2, Pixels(4, 0xFFFF0000));
    auto* canvasAsTexture = reinterpret_cast<snGraphicTexture*>(canvas.get());
    auto* textureAsCanvas = reinterpret_cast<snGraphicCanvas*>(texture.get());
    const snGraphicRect rect = Rect(0, 0, 2, 2);
    snGraphicLock lock{};
    EXPECT_EQ(LockTextureBits(canvasAsTexture, &lock, nullptr), 0);
    EXPECT_EQ(LockCanvasBits(textureAsCanvas, &lock, nullptr), 0);
    FillSolidRect(textureAsCanvas, 0xFFFFFFFF, &rect);
    DrawTexture(canvas.get(), &rect, canvasAsTexture, nullptr);
    DeleteCanvas(textureAsCanvas);
    DeleteTexture(canvasAsTexture);
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(4, 0xFF00FF00u));
    EXPECT_EQ(ReadTexture(texture.get()), Pixels(4, 0xFFFF0000u));
}

TEST(HostileInputTest, ExtremeRectanglesAndRecordsDrawOnlyInsideTheCanvas)
{
    // The first rectangle is 2^32 - 1 wide, which does not fit in int32_t, and the second is
    // inverted. The last one really meets the 8 x 8 canvas, covering columns 0 to 2 in all rows.
    const snGraphicRect extremes[] = {
        Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX),
        Rect(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN),
        Rect(INT32_MIN, 0, INT32_MIN + 1, 1),
        Rect(-5, -5, 3, INT32_MAX),
    };
    // The nine-grid insets are chosen so that adding two of them can overflow, as INT32_MAX +
    // INT32_MAX does.
    const snGraphicMode modes[] = {
        {SN_GRAPHIC_MODE_STRETCH, {0, 0, 0, 0}},
        {SN_GRAPHIC_MODE_NINEGRID, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}},
        {SN_GRAPHIC_MODE_NINEGRID, {INT32_MIN, 1, INT32_MAX, 0}},
        {SN_GRAPHIC_MODE_TILE, {0, 0, 0, 0}},
        {SN_GRAPHIC_MODE_CENTER, {0, 0, 0, 0}},
    };
    for (int reference = 0; reference < 2; ++reference) {
        snGraphicUseReferencePaths(reference);
        for (const snGraphicMode& mode : modes) {
            for (const snGraphicRect& destination : extremes) {
                CanvasPtr canvas = MakeCanvas(8, 8);
                TexturePtr texture = MakeTexture(3, 3, Pixels(9, 0xFF112233));
                SetTextureMode(texture.get(), &mode);
                // The same extreme rectangle also serves as slice, so reading from the texture is
                // put under the same strain as writing to the canvas.
                const snGraphicRect slices[] = {destination};
                SetTextureSlice(texture.get(), 1, slices);
                DrawTexture(canvas.get(), &destination, texture.get(), nullptr);
                DrawTexture(canvas.get(), &destination, texture.get(), &destination);
                FillSolidRectEx(canvas.get(), 0x80FFFFFF, &destination, 1);
                snGraphicLock lock{};
                // A lock may be refused here, but one that succeeds must be cut to the canvas.
                if (LockCanvasBits(canvas.get(), &lock, &destination)) {
                    EXPECT_LE(lock.width, 8);
                    EXPECT_LE(lock.height, 8);
                    UnlockCanvasBits(canvas.get(), nullptr);
                }
            }
        }
    }
    // The switch outlives this test, so leaving it on would send later tests through the reference
    // paths.
    snGraphicUseReferencePaths(0);
}

TEST(HostileInputTest, SliceCountsOutsideTheLimitsAreIgnored)
{
    TexturePtr texture = MakeTexture(2, 1, {0xFF000001, 0xFF000002});
    // Selects the right-hand pixel only. The array has one element, so a call that believed the
    // larger counts below would read past its end.
    const snGraphicRect one[] = {Rect(1, 0, 2, 1)};
    SetTextureSlice(texture.get(), 1, one);
    SetTextureSlice(texture.get(), SN_GRAPHIC_MAX_SLICES + 1, one); // ignored
    SetTextureSlice(texture.get(), INT32_MAX, one);                 // ignored
    CanvasPtr canvas = MakeCanvas(1, 1);
    const snGraphicRect dot = Rect(0, 0, 1, 1);
    DrawTexture(canvas.get(), &dot, texture.get(), nullptr);
    // The right-hand pixel shows that the rejected counts left the earlier slice in force.
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels{0xFF000002u});
    SetTextureSlice(texture.get(), -3, one); // no slices any more: the whole texture
    // Two pixels wide, so the draw is 1:1. Had the old slice survived, both pixels would be
    // 0xFF000002.
    CanvasPtr wide = MakeCanvas(2, 1);
    const snGraphicRect both = Rect(0, 0, 2, 1);
    DrawTexture(wide.get(), &both, texture.get(), nullptr);
    EXPECT_EQ(ReadCanvas(wide.get()), (Pixels{0xFF000001u, 0xFF000002u}));
}

} // namespace
