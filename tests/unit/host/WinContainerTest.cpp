// The window container's window: creation, following the root view, closing and the last
// message, size limits and the work-area guard.
#include "References.h"
#include "ContainerFixture.h"
#include "OwnWindows.h"

namespace Sarnic::Test {
namespace {

using WinContainerTest = ContainerFixture;

// Whether the window takes a 32-bit image with its own alpha, as only a layered window does.
bool TakesPerPixelAlpha(HWND hwnd)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 4;
    // A negative height makes the rows run from top to bottom.
    info.bmiHeader.biHeight = -4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SIZE size{4, 4};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The call fails for a window without the layered style. When it succeeds, the window also
    // takes the 4 x 4 size, so callers cannot count on the former width and height.
    const bool taken =
        UpdateLayeredWindow(hwnd, screen, nullptr, &size, memory, &source, 0, &blend, ULW_ALPHA) != 0;
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return taken;
}

// Hidden until its owner shows it, a top-level window that hosts find by the engine's class
// name, drawn with per-pixel alpha, and minimised and restored like an application's window.
TEST_F(WinContainerTest, ItsWindowIsAHiddenTopLevelLayeredWindowOfTheEngineClass)
{
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetParent(hwnd), nullptr);
    EXPECT_EQ(OwnTopLevelWindows(L"SarnicWin", L"Test"), std::vector<HWND>{hwnd});

    EXPECT_TRUE(TakesPerPixelAlpha(hwnd));
    HWND plain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 4, 4, nullptr, nullptr,
                                 nullptr, nullptr);
    EXPECT_FALSE(TakesPerPixelAlpha(plain)) << "the check tells layered windows apart";
    DestroyWindow(plain);

    ShowWindow(hwnd, SW_SHOWNA);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_FALSE(IsIconic(hwnd));
    EXPECT_EQ(WindowRect().left, kRootRect.left) << "back where the view is";
}

TEST_F(WinContainerTest, TheClientAreaIsTheWholeWindowAndEveryPointIsClientArea)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    const RECT r = WindowRect();
    EXPECT_EQ(client.right, r.right - r.left);
    EXPECT_EQ(client.bottom, r.bottom - r.top);
    // The hit test takes screen coordinates. The points are the first pixel, one near the left
    // edge and the last pixel, since right and bottom are exclusive.
    for (const POINT p : {POINT{r.left, r.top}, POINT{r.left + 5, r.top + 50},
                          POINT{r.right - 1, r.bottom - 1}})
        EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT);
    RECT proposed{1, 2, 3, 4};
    EXPECT_EQ(SendMessageW(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed)), 0);
    // The four values joined by OR give zero only if each of them is zero, so none of 1, 2, 3, 4
    // may remain.
    EXPECT_EQ(proposed.left | proposed.top | proposed.right | proposed.bottom, 0);
}

TEST(WinContainerCaptionTest, TheCaptionIsConvertedFromUtf8AndNullGivesAnEmptyTitle)
{
    // The bytes C3 AA are U+00EA and E2 82 AC are U+20AC, two and three bytes for one character
    // each.
    for (const char* caption : {"Fen\xC3\xAAtre \xE2\x82\xAC", static_cast<const char*>(nullptr)}) {
        WinContainer container;
        HWND hwnd = container.Create(caption, SNRect(0, 0, 50, 40));
        ASSERT_TRUE(hwnd);
        // The starting "?" shows that the empty title was really written and not just left over.
        wchar_t title[32] = L"?";
        GetWindowTextW(hwnd, title, 32);
        EXPECT_STREQ(title, caption ? L"Fen\u00EAtre \u20AC" : L"");
        DestroyWindow(hwnd);
    }
}

TEST_F(WinContainerTest, TheWindowTakesTheRootViewsRectangle)
{
    const RECT r = WindowRect();
    EXPECT_EQ(r.left, kRootRect.left);
    EXPECT_EQ(r.top, kRootRect.top);
    EXPECT_EQ(r.right, kRootRect.right);
    EXPECT_EQ(r.bottom, kRootRect.bottom);
}

TEST_F(WinContainerTest, TheRootViewFollowsTheWindowsMovesAndSizes)
{
    EventLog log(*root);
    SetWindowPos(hwnd, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(root->GetPos(), SNPoint(40, 30));
    SetWindowPos(hwnd, nullptr, 0, 0, 150, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(root->GetSize(), SNSize(150, 90));
    const std::string events = log.Take();
    // The log is searched and not compared whole, because a move or a resize may raise other
    // events too. Each entry reads old value, then new value.
    EXPECT_NE(events.find("pos 120,80>40,30;"), std::string::npos) << events;
    EXPECT_NE(events.find("size 200,100>150,90;"), std::string::npos) << events;
}

TEST_F(WinContainerTest, HoldsOneReferenceToItsRootViewUntilTheWindowIsDestroyed)
{
    EXPECT_EQ(References(*root), 2); // the fixture's and the container's
    EXPECT_EQ(container->GetRootView(), root.get());
    DestroyWindow(hwnd);
    EXPECT_EQ(References(*root), 1);
    EXPECT_EQ(host.log, "destroyed;");
}

TEST_F(WinContainerTest, ReplacingTheRootViewStopsRepaintsOfTheOldOne)
{
    const RefPtr<View> other = MakeRef<View>();
    other->SetRect(SNRect(10, 10, 60, 50), false);
    container->SetRootView(other.get());
    EXPECT_EQ(References(*root), 1);
    EXPECT_EQ(WindowRect().right, 60);
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    root->Update();
    EXPECT_TRUE(WinContainerProbe::Dirty(*container).IsEmpty());
    container->SetRootView(nullptr);
}

TEST(WinContainerWithoutWindowTest, InvalidationsOfItsViewTouchNoOtherWindow)
{
    HWND other = CreateWindowExW(WS_EX_TOOLWINDOW, L"BUTTON", L"", WS_POPUP, 0, 0, 40, 30,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(other);
    ShowWindow(other, SW_SHOWNA);
    UpdateWindow(other);
    const RefPtr<View> view = MakeRef<View>();
    view->SetRect(SNRect(0, 0, 40, 30), false);
    {
        WinContainer container; // Create was never called, or failed
        container.SetRootView(view.get());
        view->Update();
        EXPECT_FALSE(GetUpdateRect(other, nullptr, FALSE));
    }
    EXPECT_EQ(References(*view), 1) << "the container let go of its view";
    DestroyWindow(other);
}

TEST_F(WinContainerTest, CloseTellsTheHostAndTheLastMessageComesAfterTheDestruction)
{
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    // The host hears of the close request while the window still exists, and of the end after it
    // is gone.
    EXPECT_EQ(host.log, "close;destroyed;");
    EXPECT_EQ(host.container, nullptr);
}

// A click handler that closes the window: the container is deleted only after the
// handler and the rest of the mouse message have run.
class Closer : public Subscriber {
public:
    Closer(HWND hwnd, TestHost& host) : hwnd_(hwnd), host_(host) {}
    void OnClick(const UIObject*, unsigned)
    {
        // This runs inside the button-up message, and the next line proves that the handler goes
        // on after its window is destroyed.
        DestroyWindow(hwnd_);
        host_.log += "handler done;";
    }

private:
    HWND hwnd_;
    TestHost& host_;
};

TEST_F(WinContainerTest, AWindowClosedByItsOwnClickFinishesAfterTheMessage)
{
    Closer closer(hwnd, host);
    box->OnClick.Add(MakeDelegate(&closer, &Closer::OnClick));
    SendMouse(hwnd, WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
    // The press only captures; the click, and with it the destruction, comes from the release.
    SendMouse(hwnd, WM_LBUTTONUP, 30, 30);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(host.log, "handler done;destroyed;");
    EXPECT_EQ(host.container, nullptr);
    // The closer lives on this test's stack and the box outlives it, so the delegate must be taken
    // out.
    box->OnClick.Remove(MakeDelegate(&closer, &Closer::OnClick));
}

TEST_F(WinContainerTest, DeletingTheContainerWithItsWindowOpenDestroysTheWindowQuietly)
{
    host.container = nullptr;
    delete container;
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(host.log, "");
    EXPECT_EQ(References(*root), 1);
}

struct LimitCase {
    SNSize maxSize;
    SNSize minSize;
    POINT maxTrack;
    POINT minTrack;
};

// Each axis is decided alone: a maximum of {-1, 600} gives {5000, 600} and a minimum of {300, -1}
// gives {300, 2}. Zero is a real limit and replaces the system's value.
TEST_F(WinContainerTest, SizeLimitsComeFromTheHostAndNegativeValuesKeepTheSystems)
{
    const POINT sysMax{5000, 4000};
    const POINT sysMin{1, 2};
    const LimitCase cases[] = {
        {{800, 600}, {200, 100}, {800, 600}, {200, 100}},
        {{-1, -1}, {-1, -1}, sysMax, sysMin},
        {{-1, 600}, {300, -1}, {5000, 600}, {300, 2}},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const LimitCase& c : cases) {
        host.maxSize = c.maxSize;
        host.minSize = c.minSize;
        MINMAXINFO info{};
        // Filled anew for each case, as the message changes the structure in place.
        info.ptMaxSize = info.ptMaxTrackSize = sysMax;
        info.ptMinTrackSize = sysMin;
        SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMaxTrackSize.x, c.maxTrack.x);
        EXPECT_EQ(info.ptMaxTrackSize.y, c.maxTrack.y);
        // The maximised size follows the same limit as the largest tracking size.
        EXPECT_EQ(info.ptMaxSize.x, c.maxTrack.x);
        EXPECT_EQ(info.ptMaxSize.y, c.maxTrack.y);
        EXPECT_EQ(info.ptMinTrackSize.x, c.minTrack.x);
        EXPECT_EQ(info.ptMinTrackSize.y, c.minTrack.y);
    }
}

TEST(WinContainerLimitsTest, WithoutAHostTheSystemsLimitsStay)
{
    WinContainer container;
    HWND hwnd = container.Create(nullptr, SNRect(0, 0, 50, 40));
    MINMAXINFO info{};
    info.ptMaxSize = info.ptMaxTrackSize = POINT{5000, 4000};
    info.ptMinTrackSize = POINT{1, 2};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, 5000);
    EXPECT_EQ(info.ptMaxSize.y, 4000);
    EXPECT_EQ(info.ptMinTrackSize.y, 2);
    DestroyWindow(hwnd);
}

struct GuardCase {
    const char* name;
    // Offsets of the window from the work area's left and top, and its size.
    int dx, dy, width, height;
    // Expected offsets afterwards.
    int x, y;
};

// A window past an edge is moved back and keeps its size. In "below", h - 30 + 80 passes h by 50,
// so the top becomes h - 80. A window too large for the area ends at the right or bottom edge:
// with width w + 40 its left is -40.
TEST_F(WinContainerTest, ASettingsChangeMovesTheWindowBackIntoTheWorkArea)
{
    const SNRect a = WinContainer::GetWorkArea();
    // The cases use windows 100 wide, which must fit into the area.
    ASSERT_GT(a.Width(), 100);
    const int w = a.Width();
    const int h = a.Height();
    const GuardCase cases[] = {
        {"inside", 10, 10, 100, 80, 10, 10},
        {"below", 10, h - 30, 100, 80, 10, h - 80},
        {"above and left", -20, -5, 100, 80, 0, 0},
        {"right", w - 50, 10, 100, 80, w - 100, 10},
        {"taller than the area", 10, 0, 100, h + 100, 10, -100},
        {"wider than the area", -10, 10, w + 40, 80, -40, 10},
    };
    // Without a root view the cases place the window alone.
    container->SetRootView(nullptr);
    for (const GuardCase& c : cases) {
        SetWindowPos(hwnd, nullptr, a.left + c.dx, a.top + c.dy, c.width, c.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(hwnd, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
        const RECT r = WindowRect();
        EXPECT_EQ(r.left, a.left + c.x) << c.name;
        EXPECT_EQ(r.top, a.top + c.y) << c.name;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.name;
    }
}

} // namespace
} // namespace Sarnic::Test
