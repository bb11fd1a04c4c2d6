/*
 * Tests the content view against a real window on the desktop. The fixture owns a canvas with
 * known pixels, and a test calls Open to build the view from it and run the first messages, then
 * inspects the window, its bitmap, the recorded pushes or the hit testing. A probe that should see
 * the first paint has to exist before Open, since that paint happens inside it.
 */
#include <gtest/gtest.h>

#include <snGraphic.h>

#include "HostTestSupport.h"

namespace Sarnic::Test {
namespace {

// A 30 x 20 canvas: opaque white left half, fully transparent right half.
class ContentViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        canvas = CreateCanvas(30, 20, 0);
        const snGraphicRect left{0, 0, 15, 20};
        FillSolidRectEx(canvas, 0xFFFFFFFF, &left, SN_GRAPHIC_FILL_COPY);
    }
    void TearDown() override
    {
        // A test that skips before Open leaves hwnd null; IsWindow then answers false and only the
        // canvas is released.
        if (IsWindow(hwnd))
            DestroyWindow(hwnd);
        PumpMessages();
        DeleteCanvas(canvas);
    }

    HWND Open()
    {
        // The view is not deleted by the fixture: it deletes itself with its window, so the
        // pointer is good only while hwnd lives.
        view = new Windows::ContentView;
        hwnd = view->Create(canvas, 100, 120, 30, 20);
        PumpMessages();
        return hwnd;
    }

    snGraphicCanvas* canvas = nullptr;
    Windows::ContentView* view = nullptr;
    HWND hwnd = nullptr;
};

TEST_F(ContentViewTest, ShowsALayeredClickThroughTopMostWindowWithoutActivatingIt)
{
    HWND before = GetActiveWindow();
    ASSERT_TRUE(Open());
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    ASSERT_TRUE(GetClassInfoExW(Windows::ThisModule(), L"ContentViewer", &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    // WS_VISIBLE is masked out so that the comparison covers only the remaining style bits, which
    // must match exactly. The extended style below is checked more loosely: the listed bits must
    // be set and others may be.
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & ~WS_VISIBLE, static_cast<LONG>(0x86000000));
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & 0x000800A8, 0x000800A8);
    EXPECT_EQ(GetActiveWindow(), before);
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.right, 130);
    EXPECT_EQ(r.bottom, 140);
}

TEST_F(ContentViewTest, TheBitmapIsACopyOfTheCanvas)
{
    ASSERT_TRUE(Open());
    const auto* bits =
        static_cast<const uint32_t*>(ContentViewProbe::Surface(*view).GetBits());
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(bits[0], 0xFFFFFFFFu);
    // The index is row * 30 + column: 19 * 30 + 14 = 584 is the last white pixel of the bottom
    // row, and 599 below is the last transparent one.
    EXPECT_EQ(bits[19 * 30 + 14], 0xFFFFFFFFu);
    EXPECT_EQ(bits[15], 0u);
    EXPECT_EQ(bits[19 * 30 + 29], 0u);
}

TEST_F(ContentViewTest, TheFirstPaintPushesTheWholeImageAt239AndLaterPaintsNothing)
{
    if (!LayeredUpdaterProbe::SystemHasIndirectUpdate())
        GTEST_SKIP() << "this system has no UpdateLayeredWindowIndirect";
    LayeredUpdaterProbe probe;
    ASSERT_TRUE(Open());
    std::vector<Push> pushes = probe.Take();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].dirty, SNRect(0, 0, 30, 20));
    EXPECT_EQ(pushes[0].alpha, Windows::ContentView::kDefaultAlpha);
    // Pins the constant itself; the line above would follow any change to it.
    EXPECT_EQ(pushes[0].alpha, 239);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    // The paint validated the window: no WM_PAINT comes again.
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
    SetWindowPos(hwnd, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    EXPECT_TRUE(probe.Take().empty());
}

TEST_F(ContentViewTest, ClicksGoThroughToTheWindowBelow)
{
    HWND below = CreateWindowExW(WS_EX_TOOLWINDOW, L"BUTTON", L"", WS_POPUP, 90, 110, 60, 50,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(below);
    ShowWindow(below, SW_SHOWNA);
    ASSERT_TRUE(Open());
    // The point is column 10, row 10 of the view, in its opaque half, so a transparent pixel
    // cannot be the reason the hit passes through.
    HWND hit = WindowFromPoint(POINT{110, 130});
    EXPECT_NE(hit, hwnd);
    // Another program's window may lie above both when test programs run side by side.
    DWORD process = 0;
    GetWindowThreadProcessId(hit, &process);
    EXPECT_TRUE(hit == below || (process != GetCurrentProcessId() && hit != GetDesktopWindow()));
    DestroyWindow(below);
}

TEST_F(ContentViewTest, ItNeverTakesTheFocus)
{
    ASSERT_TRUE(Open());
    EXPECT_NE(GetFocus(), hwnd);
    EXPECT_NE(GetForegroundWindow(), hwnd);
}

} // namespace
} // namespace Sarnic::Test
