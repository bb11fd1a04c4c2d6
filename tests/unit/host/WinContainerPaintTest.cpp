// The window container's paint: only the dirty rectangle is cleared, redrawn, copied into
// the bitmap and pushed; the bitmap holds what the root view drew, with its alpha.
//
// Most cases paint the hidden window by sending WM_PAINT: the paint works from the
// container's own dirty rectangle, and a window that was never shown closes at once under
// Wine without a window manager (a shown one waits two seconds for it).
#include "ContainerFixture.h"

namespace Sarnic::Test {
namespace {

class WinContainerPaintTest : public ContainerFixture {
protected:
    uint32_t Pixel(int x, int y) const
    {
        const auto* bits =
            static_cast<const uint32_t*>(WinContainerProbe::Surface(*container).GetBits());
        return bits[y * kRootRect.Width() + x];
    }

    // Paints now and answers the pushes.
    std::vector<Push> PaintNow(LayeredUpdaterProbe& probe)
    {
        SendMessageW(hwnd, WM_PAINT, 0, 0);
        return probe.Take();
    }
};

TEST_F(WinContainerPaintTest, TheFirstPaintOfTheShownWindowDrawsAndPushesItAll)
{
    LayeredUpdaterProbe probe;
    ShowAndPaint();
    // The paint validated the window: no WM_PAINT comes again until the next change.
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
    ASSERT_FALSE(root->drawn.empty());
    EXPECT_EQ(root->drawn.back(), SNRect(0, 0, 200, 100));
    EXPECT_EQ(box->drawn.back(), SNRect(0, 0, 40, 30));
    if (LayeredUpdaterProbe::SystemHasIndirectUpdate()) {
        const std::vector<Push> pushes = probe.Take();
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].window, hwnd);
        EXPECT_EQ(pushes[0].dirty, SNRect(0, 0, 200, 100));
        EXPECT_EQ(pushes[0].alpha, 255);
    }
    EXPECT_TRUE(WinContainerProbe::Dirty(*container).IsEmpty());
}

TEST_F(WinContainerPaintTest, TheBitmapHoldsTheViewsPixelsWithTheirAlpha)
{
    box->color = 0x80FF0000; // half-transparent red, premultiplied in the bitmap
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(Pixel(0, 0), 0u); // the empty background is fully transparent
    const uint32_t inside = Pixel(30, 30);
    EXPECT_EQ(inside >> 24, 0x80u);
    EXPECT_EQ((inside >> 16) & 0xFF, 0x80u);
    EXPECT_EQ(inside & 0xFFFF, 0u);
    EXPECT_EQ(Pixel(60, 30), 0u); // right of the box
}

TEST_F(WinContainerPaintTest, OnlyTheDirtyRectangleIsRedrawnAndPushed)
{
    LayeredUpdaterProbe probe;
    PaintNow(probe);
    root->drawn.clear();
    box->drawn.clear();
    box->color = 0xFF0000FF;
    box->Invalidate(SNRect(5, 5, 10, 8)); // root (25, 25, 30, 28)

    EXPECT_EQ(WinContainerProbe::Dirty(*container), SNRect(25, 25, 30, 28));
    const std::vector<Push> pushes = PaintNow(probe);
    EXPECT_EQ(root->drawn, std::vector<SNRect>{SNRect(25, 25, 30, 28)});
    EXPECT_EQ(box->drawn, std::vector<SNRect>{SNRect(5, 5, 10, 8)});
    if (LayeredUpdaterProbe::SystemHasIndirectUpdate()) {
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].dirty, SNRect(25, 25, 30, 28));
        EXPECT_EQ(pushes[0].dirty.Width() * pushes[0].dirty.Height(), 15);
    }
    // The bitmap changed inside the area only: the rest of the box is still red.
    EXPECT_EQ(Pixel(27, 26), 0xFF0000FFu);
    EXPECT_EQ(Pixel(22, 22), 0xFFFF0000u);
    EXPECT_EQ(Pixel(30, 28), 0xFFFF0000u);
}

TEST_F(WinContainerPaintTest, InvalidationsBeforeOnePaintJoinIntoOneArea)
{
    LayeredUpdaterProbe probe;
    PaintNow(probe);
    root->drawn.clear();
    box->Invalidate(SNRect(0, 0, 4, 4));   // root (20, 20, 24, 24)
    root->Invalidate(SNRect(100, 60, 110, 70));
    const std::vector<Push> pushes = PaintNow(probe);
    EXPECT_EQ(root->drawn, std::vector<SNRect>{SNRect(20, 20, 110, 70)});
    if (LayeredUpdaterProbe::SystemHasIndirectUpdate()) {
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].dirty, SNRect(20, 20, 110, 70));
    }
}

TEST_F(WinContainerPaintTest, AreasOutsideTheWindowAreCutAway)
{
    LayeredUpdaterProbe probe;
    PaintNow(probe);
    root->drawn.clear();
    root->Invalidate(SNRect(190, 90, 400, 300));
    PaintNow(probe);
    EXPECT_EQ(root->drawn, std::vector<SNRect>{SNRect(190, 90, 200, 100)});
}

TEST_F(WinContainerPaintTest, AResizeRecreatesTheBitmapAndRepaintsEverything)
{
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    HBITMAP oldBitmap = DibSurfaceProbe::Bitmap(WinContainerProbe::Surface(*container));
    root->drawn.clear();
    SetWindowPos(hwnd, nullptr, 0, 0, 120, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(root->GetSize(), SNSize(120, 60));
    EXPECT_EQ(WinContainerProbe::Dirty(*container), SNRect(0, 0, 120, 60));
    EXPECT_NE(WinContainerProbe::Surface(*container).GetBits(), nullptr);
    EXPECT_EQ(GetObjectType(oldBitmap), 0u);
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(root->drawn, std::vector<SNRect>{SNRect(0, 0, 120, 60)});
}

TEST_F(WinContainerPaintTest, AMinimizedWindowGetsNoUpdateAndForgetsItsDirtyArea)
{
    ShowAndPaint();
    ShowWindow(hwnd, SW_MINIMIZE);
    PumpMessages();
    ASSERT_TRUE(IsIconic(hwnd));
    LayeredUpdaterProbe probe;
    root->Invalidate(SNRect(0, 0, 10, 10));
    InvalidateRect(hwnd, nullptr, TRUE);
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    EXPECT_TRUE(probe.Take().empty());
    EXPECT_TRUE(WinContainerProbe::Dirty(*container).IsEmpty());
}

TEST_F(WinContainerPaintTest, WithoutTheIndirectUpdateThePlainUpdateStillPaints)
{
    LayeredUpdaterProbe probe(/*plainOnly=*/true);
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    EXPECT_TRUE(probe.Take().empty());
    EXPECT_FALSE(root->drawn.empty());
    EXPECT_EQ(Pixel(30, 30), 0xFFFF0000u);
    EXPECT_TRUE(WinContainerProbe::Dirty(*container).IsEmpty());
}

} // namespace
} // namespace Sarnic::Test
