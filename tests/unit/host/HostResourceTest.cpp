// Opening and closing windows again and again leaves no GDI or USER handle behind.
#include <gtest/gtest.h>

#include <snGraphic.h>

#include "GuiResources.h"
#include "HostTestSupport.h"
#include "References.h"
#include "TestViews.h"

namespace Sarnic::Test {
namespace {

constexpr int kCycles = 100;

// The handles a container owns while its window is open.
struct OwnedHandles {
    HWND window;
    HDC dc;
    HBITMAP bitmap;
};

OwnedHandles OpenPaintAndCloseContainer(View* root)
{
    TestHost host;
    host.container = new WinContainer;
    HWND hwnd = host.container->Create("cycle", SNRect(0, 0, 10, 10));
    host.container->SetHost(&host);
    host.container->SetRootView(root);
    // Painted while hidden: a shown window waits for a window manager when it closes
    // under Wine, and the handles are the same either way.
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    SendMouse(hwnd, WM_MOUSEMOVE, 5, 5);
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    const DibSurface& surface = WinContainerProbe::Surface(*host.container);
    const OwnedHandles owned{hwnd, surface.GetDeviceContext(), DibSurfaceProbe::Bitmap(surface)};
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    PumpMessages();
    return owned;
}

// Runs the cycle once, to register the window class and load what the system loads once,
// then kCycles times: each destroys the window, device context and bitmap it made, and the
// process's GDI and USER counts end where they were after the first.
template <typename Cycle>
void ExpectCyclesLeaveNoHandle(const Cycle& cycle)
{
    cycle();
    const GuiCounts before = CountGuiResources();
    for (int i = 0; i < kCycles; ++i) {
        const OwnedHandles owned = cycle();
        ASSERT_NE(owned.dc, nullptr);
        ASSERT_NE(owned.bitmap, nullptr);
        EXPECT_FALSE(IsWindow(owned.window));
        EXPECT_EQ(GetObjectType(owned.dc), 0u) << i;
        EXPECT_EQ(GetObjectType(owned.bitmap), 0u) << i;
    }
    const GuiCounts after = CountGuiResources();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
}

TEST(HostResourceTest, ContainersLeaveNoHandleBehind)
{
    const RefPtr<View> root = MakeRef<View>();
    root->SetRect(SNRect(30, 30, 130, 90), false);
    AddBox(*root, SNRect(10, 10, 90, 50), 0xFF00FF00);
    ExpectCyclesLeaveNoHandle([&root] { return OpenPaintAndCloseContainer(root.get()); });
    EXPECT_EQ(References(*root), 1);
}

TEST(HostResourceTest, ContentViewsLeaveNoHandleBehind)
{
    snGraphicCanvas* canvas = CreateCanvas(40, 30, 0);
    auto cycle = [canvas] {
        auto* view = new Windows::ContentView;
        HWND hwnd = view->Create(canvas, 10, 10, 40, 30);
        PumpMessages();
        const DibSurface& surface = ContentViewProbe::Surface(*view);
        const OwnedHandles owned{hwnd, surface.GetDeviceContext(),
                                 DibSurfaceProbe::Bitmap(surface)};
        DestroyWindow(hwnd); // the view deletes itself
        return owned;
    };
    ExpectCyclesLeaveNoHandle(cycle);
    DeleteCanvas(canvas);
}

} // namespace
} // namespace Sarnic::Test
