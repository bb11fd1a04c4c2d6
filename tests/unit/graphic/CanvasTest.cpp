// Canvases: creation, clip, origin, fills and locks.
#include "GraphicTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace GraphicTest;

namespace {

constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kRed = 0xFFFF0000;

TEST(CanvasTest, NewCanvasIsTransparentWithWholeClipAndZeroOrigin)
{
    CanvasPtr canvas(CreateCanvas(3, 2, 0));
    ASSERT_TRUE(canvas);
    // Six pixels for the 3 x 2 canvas, all zero.
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(6, 0u));
    snGraphicRect clip{};
    // There is no separate getter in use here: the clip is read by setting a new one and taking
    // the previous one from the third argument. Passing null also resets the clip to the whole
    // canvas.
    SetCanvasClip(canvas.get(), nullptr, &clip);
    EXPECT_EQ(clip.right, 3);
    EXPECT_EQ(clip.bottom, 2);
    // Starts at 7,7 so that a call which writes nothing would fail the checks for 0.
    snGraphicPoint origin{7, 7};
    GetWindowOrg(canvas.get(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

struct FillCase {
    const char* name;
    uint32_t canvas;
    uint32_t color; // straight alpha
    uint32_t mode;
    uint32_t expected; // premultiplied
};

TEST(CanvasTest, FillsBlendOrReplace)
{
    // Colours go in with straight alpha and come out premultiplied. For half red over blue, alpha
    // 0x80 is 128: red becomes 128 (0x80), blue keeps 255 - 128 = 127 (0x7F), and alpha adds up to
    // 128 + 127 = 255.
    const FillCase cases[] = {
        {"opaque blend", kBlue, kRed, SN_GRAPHIC_FILL_BLEND, kRed},
        {"half red over blue", kBlue, 0x80FF0000, SN_GRAPHIC_FILL_BLEND, 0xFF80007F},
        {"transparent blend keeps", kBlue, 0x00000000, SN_GRAPHIC_FILL_BLEND, kBlue},
        {"zero alpha colour keeps", kBlue, 0x00FFFFFF, SN_GRAPHIC_FILL_BLEND, kBlue},
        {"half white over transparent", 0, 0x80FFFFFF, SN_GRAPHIC_FILL_BLEND, 0x80808080},
        {"copy zero clears", kBlue, 0x00000000, SN_GRAPHIC_FILL_COPY, 0},
        {"copy stores premultiplied", kBlue, 0x80FF0000, SN_GRAPHIC_FILL_COPY, 0x80800000},
        {"unknown mode draws nothing", kBlue, kRed, 7, kBlue},
    };
    for (const FillCase& c : cases) {
        CanvasPtr canvas = MakeCanvas(2, 2, c.canvas);
        const snGraphicRect all = Rect(0, 0, 2, 2);
        FillSolidRectEx(canvas.get(), c.color, &all, c.mode);
        EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(4, c.expected)) << c.name;
    }
}

TEST(CanvasTest, FillSolidRectBlends)
{
    CanvasPtr canvas = MakeCanvas(1, 1, kBlue);
    const snGraphicRect all = Rect(0, 0, 1, 1);
    FillSolidRect(canvas.get(), 0x80FF0000, &all);
    EXPECT_EQ(ReadCanvas(canvas.get())[0], 0xFF80007Fu);
    // Colour 0 tells the modes apart: blending leaves the pixel as it was, while a copying fill
    // would have cleared it.
    FillSolidRect(canvas.get(), 0, &all);
    EXPECT_EQ(ReadCanvas(canvas.get())[0], 0xFF80007Fu);
}

TEST(CanvasTest, FillStaysInsideClipAndCanvas)
{
    CanvasPtr canvas = MakeCanvas(4, 3);
    // The clip reaches down to 10 on a canvas 3 high, so the fill must be held by both: columns 1
    // and 2 by the clip, rows 1 and 2 by the clip's top and the canvas edge.
    const snGraphicRect clip = Rect(1, 1, 3, 10);
    SetCanvasClip(canvas.get(), &clip, nullptr);
    // The width of this rectangle is 2^32 - 1, which does not fit in 32 signed bits, so clipping
    // must not rely on a plain right - left.
    const snGraphicRect huge = Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    FillSolidRect(canvas.get(), kRed, &huge);
    const Pixels expected = {0, 0, 0, 0,  //
                             0, kRed, kRed, 0,  //
                             0, kRed, kRed, 0};
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);
}

TEST(CanvasTest, ClipIsSavedAndRestoredInLogicalCoordinates)
{
    CanvasPtr canvas = MakeCanvas(8, 8);
    const snGraphicRect first = Rect(1, 2, 5, 6);
    // The clip is set before the origin moves and stays on the same canvas pixels. Read back
    // afterwards it is expressed from the new origin: 1 - 2, 2 - 1, 5 - 2, 6 - 1 gives -1,1,3,5.
    SetCanvasClip(canvas.get(), &first, nullptr);
    SetWindowOrg(canvas.get(), -2, -1, nullptr); // logical (0,0) is canvas pixel (2,1)

    snGraphicRect saved{};
    const snGraphicRect second = Rect(0, 0, 1, 1);
    SetCanvasClip(canvas.get(), &second, &saved);
    EXPECT_EQ(saved.left, -1);
    EXPECT_EQ(saved.top, 1);
    EXPECT_EQ(saved.right, 3);
    EXPECT_EQ(saved.bottom, 5);

    const snGraphicRect all = Rect(-100, -100, 100, 100);
    FillSolidRect(canvas.get(), kRed, &all);
    Pixels expected(64, 0u);
    // Logical 0,0 is canvas pixel (2, 1), so only index 1 * 8 + 2 = 10 is painted, however large
    // the fill.
    expected[1 * 8 + 2] = kRed;
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);

    // The saved rectangle is logical, so it restores the same canvas pixels only while the origin
    // is still the one it was saved under.
    SetCanvasClip(canvas.get(), &saved, nullptr);
    FillSolidRect(canvas.get(), kBlue, &all);
    const Pixels after = ReadCanvas(canvas.get());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The red pixel at (2, 1) lies one row above the first clip, so the blue fill must
            // leave it alone.
            const bool inFirst = x >= 1 && x < 5 && y >= 2 && y < 6;
            EXPECT_EQ(after[size_t(y * 8 + x)], inFirst ? kBlue : (y == 1 && x == 2 ? kRed : 0u))
                << x << "," << y;
        }
}

TEST(CanvasTest, ClipOutsideCanvasDrawsNothingAndNullClipResets)
{
    CanvasPtr canvas = MakeCanvas(4, 4);
    const snGraphicRect away = Rect(10, 10, 20, 20);
    // A clip that misses the canvas has to stay in force as an empty one; treating it as no clip
    // would let the fill through.
    SetCanvasClip(canvas.get(), &away, nullptr);
    const snGraphicRect all = Rect(0, 0, 4, 4);
    FillSolidRect(canvas.get(), kRed, &all);
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(16, 0u));
    SetCanvasClip(canvas.get(), nullptr, nullptr);
    FillSolidRect(canvas.get(), kRed, &all);
    EXPECT_EQ(ReadCanvas(canvas.get()), Pixels(16, kRed));
}

TEST(CanvasTest, OriginMovesDrawingAndReportsPrevious)
{
    CanvasPtr canvas = MakeCanvas(3, 3);
    snGraphicPoint previous{9, 9};
    SetWindowOrg(canvas.get(), 10, 20, &previous);
    EXPECT_EQ(previous.x, 0);
    EXPECT_EQ(previous.y, 0);
    // The origin is subtracted from drawing coordinates: 11 - 10 and 22 - 20 give canvas pixel (1,
    // 2), index 7.
    const snGraphicRect at = Rect(11, 22, 12, 23);
    FillSolidRect(canvas.get(), kRed, &at);
    Pixels expected(9, 0u);
    expected[2 * 3 + 1] = kRed;
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);

    snGraphicPoint origin{};
    GetWindowOrg(canvas.get(), &origin);
    EXPECT_EQ(origin.x, 10);
    EXPECT_EQ(origin.y, 20);
    SetWindowOrg(canvas.get(), INT32_MIN, INT32_MAX, &previous);
    EXPECT_EQ(previous.x, 10);
    EXPECT_EQ(previous.y, 20);
    // Subtracting the origin here gives 2147483646 + 2147483648 = 4294967294 for the left edge,
    // beyond a signed 32-bit value, so the move must neither overflow nor bring the rectangle back
    // onto the canvas.
    const snGraphicRect far = Rect(INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX);
    FillSolidRect(canvas.get(), kBlue, &far); // lands far outside the canvas
    EXPECT_EQ(ReadCanvas(canvas.get()), expected);
}

struct LockCase {
    const char* name;
    snGraphicRect rect;
    int ok;
    int32_t width, height, firstX, firstY; // block size and its first canvas pixel
};

TEST(CanvasTest, LocksStartAtTheRectangleAndAreCutAtTheFarEdges)
{
    // Far edges are cut: 2,3,50,50 on a 5 x 5 canvas leaves 5 - 2 = 3 columns and 5 - 3 = 2 rows.
    // A rectangle starting left of or above the canvas is refused instead, so a successful lock
    // has its first pixel at the rectangle's own corner.
    const LockCase cases[] = {
        {"inside", Rect(1, 1, 3, 4), 1, 2, 3, 1, 1},
        {"cut right and bottom", Rect(2, 3, 50, 50), 1, 3, 2, 2, 3},
        {"left outside", Rect(-1, 0, 2, 2), 0, 0, 0, 0, 0},
        {"top outside", Rect(0, -1, 2, 2), 0, 0, 0, 0, 0},
        {"empty", Rect(2, 2, 2, 4), 0, 0, 0, 0, 0},
        {"inverted", Rect(3, 3, 1, 1), 0, 0, 0, 0, 0},
        {"beyond", Rect(5, 0, 9, 2), 0, 0, 0, 0, 0},
    };
    CanvasPtr canvas = MakeCanvas(5, 5);
    // Each pixel carries its own index, so the first value of a lock tells where it starts: for
    // (2, 3) that is 3 * 5 + 2 = 17. Full alpha keeps the values valid as premultiplied colours.
    Pixels numbered(25);
    for (size_t i = 0; i < numbered.size(); ++i)
        numbered[i] = 0xFF000000u | uint32_t(i);
    WriteCanvas(canvas.get(), numbered);
    for (const LockCase& c : cases) {
        snGraphicLock lock{};
        ASSERT_EQ(LockCanvasBits(canvas.get(), &lock, &c.rect), c.ok) << c.name;
        // A refused lock is not paired with an unlock.
        if (!c.ok)
            continue;
        EXPECT_EQ(lock.width, c.width) << c.name;
        EXPECT_EQ(lock.height, c.height) << c.name;
        // The pitch is that of the whole canvas, five pixels of four bytes, even when the locked
        // block is narrower; stepping by the block's width would land in the wrong row.
        EXPECT_EQ(lock.pitch, 5 * 4) << c.name;
        EXPECT_EQ(static_cast<uint32_t*>(lock.bits)[0], numbered[size_t(c.firstY * 5 + c.firstX)])
            << c.name;
        EXPECT_EQ(UnlockCanvasBits(canvas.get(), &c.rect), 1) << c.name;
    }
    // No lock is held any more, so one more unlock reports 0. This also shows that the refused
    // locks above left nothing open.
    EXPECT_EQ(UnlockCanvasBits(canvas.get(), nullptr), 0);
}

TEST(CanvasTest, LockUsesTheOriginAndWritesReachTheCanvas)
{
    CanvasPtr canvas = MakeCanvas(4, 4);
    SetWindowOrg(canvas.get(), 10, 10, nullptr);
    // With the origin at 10,10 this is canvas 2,1 to 4,2, a block of two pixels in one row; its
    // second pixel is (3, 1), which is where the write must show up.
    const snGraphicRect rect = Rect(12, 11, 14, 12);
    snGraphicLock lock{};
    ASSERT_EQ(LockCanvasBits(canvas.get(), &lock, &rect), 1);
    EXPECT_EQ(lock.width, 2);
    EXPECT_EQ(lock.height, 1);
    static_cast<uint32_t*>(lock.bits)[1] = kRed;
    EXPECT_EQ(UnlockCanvasBits(canvas.get(), &rect), 1);
    EXPECT_EQ(ReadCanvas(canvas.get())[1 * 4 + 3], kRed);
}

TEST(CanvasTest, LockRecordHasTheDocumentedLayout)
{
#if UINTPTR_MAX == 0xFFFFFFFFu
    // The pointer follows three 4-byte fields, so it sits at 12 and ends the record at 16 only
    // where pointers have four bytes. With eight-byte pointers alignment moves it, hence the
    // condition; the checks after it do not depend on pointer size.
    EXPECT_EQ(offsetof(snGraphicLock, bits), 12u);
    EXPECT_EQ(sizeof(snGraphicLock), 16u);
#endif
    EXPECT_EQ(offsetof(snGraphicLock, pitch), 8u);
    EXPECT_EQ(sizeof(snGraphicMode), 20u);
    EXPECT_EQ(sizeof(snGraphicRect), 16u);
}

} // namespace
