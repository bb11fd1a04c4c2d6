// The window controller with real window containers: scripts open, show, hide, size and
// close windows; the view is a root view while its window exists; the system's close and
// a click on the close button; the main window ends the message loop; and no GDI or USER
// objects are left behind by many windows.
#include "platform/win32/WinApi.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "GuiResources.h"
#include "HoverDelayEnvironment.h"
#include "HoverTrackerTestAccess.h"
#include "QuitRequest.h"
#include "ScriptTest.h"
#include "api/WindowSystem.h"
#include "host/win32/WinContainer.h"
#include "object/RootViewMgr.h"
#include "object/ScriptObject.h"

namespace Sarnic::Test {
namespace {

class WindowControllerWin32Test : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        PrepareControllers();
        InstallWindowSystem();
        QuitRequested();
    }

    void TearDown() override
    {
        Run("v = nil");
        Pump();
        SetNativeWindowMaker(nullptr);
        HoverTrackerTestAccess::LetGo();
        ScriptTest::TearDown();
    }

    void SetView(View* view)
    {
        PushObject(state, view);
        lua_setglobal(state, "v");
    }

    static HWND WindowOf(View* view)
    {
        RootWindow* window = RootViewMgr::Instance().FindContainer(view);
        return window ? static_cast<HWND>(window->GetNativeHandle()) : nullptr;
    }

    static RECT WindowRect(HWND hwnd)
    {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }

    // Handles every message waiting for this thread; a quit request is kept for
    // QuitRequested.
    void Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quitSeen_ = true;
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // Whether the message loop was asked to end since the last call.
    bool QuitRequested()
    {
        const bool seen = TakeQuitRequest() || quitSeen_;
        quitSeen_ = false;
        return seen;
    }

private:
    bool quitSeen_ = false;
};

TEST_F(WindowControllerWin32Test, ScriptsShowHideSizeAndCloseARealWindow)
{
    MarkupView view("<View id='gallery' size='300,200' anchors='0'>"
                    "<Controller type='Window' caption='Gallery \xE2\x82\xAC'/></View>");
    SetView(view.get());
    EXPECT_TRUE(Run("v:ShowWindow()").empty());
    HWND hwnd = WindowOf(view.get());
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(RootViewMgr::Instance().FindById("gallery"), view.get());
    wchar_t title[32] = L"";
    GetWindowTextW(hwnd, title, 32);
    EXPECT_STREQ(title, L"Gallery \u20AC");

    // Centred on the work area, as the view says.
    const SNRect area = WinContainer::GetWorkArea();
    RECT r = WindowRect(hwnd);
    EXPECT_EQ(r.left, (area.Width() - 300) / 2);
    EXPECT_EQ(r.top, (area.Height() - 200) / 2);
    EXPECT_EQ(view->GetPos(), SNPoint(r.left, r.top));

    Run("v:SetSize(320, 240, true); v:SetPos(10, 20, true)");
    r = WindowRect(hwnd);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(r.bottom - r.top, 240);

    Run("v:HideWindow()");
    EXPECT_FALSE(IsWindowVisible(hwnd));
    Run("v:ShowWindow()");
    EXPECT_EQ(WindowOf(view.get()), hwnd) << "the same window again";
    EXPECT_TRUE(IsWindowVisible(hwnd));

    EXPECT_FALSE(Eval("v:IsTopMost()").ToBoolean());
    Run("v:SetTopMost(1)");
    EXPECT_TRUE(Eval("v:IsTopMost()").ToBoolean());
    EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    Run("v:SetTopMost(false)");
    EXPECT_FALSE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    Run("v:SetCaption('Next')");
    GetWindowTextW(hwnd, title, 32);
    EXPECT_STREQ(title, L"Next");

    Run("v:CloseWindow()");
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(RootViewMgr::Instance().Contains(view.get()));
    EXPECT_FALSE(QuitRequested());
}

TEST_F(WindowControllerWin32Test, TheSystemsCloseTellsTheScriptAndEndsTheMainWindowsLoop)
{
    MarkupView view("<View size='120,80'><Controller type='Window' main='true'/></View>");
    SetView(view.get());
    Run("closed = nil; v:SetEvent('OnEvent', function(self, name) closed = name end); "
        "v:ShowWindow()");
    HWND hwnd = WindowOf(view.get());
    ASSERT_TRUE(hwnd);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_EQ(Eval("closed").ToString(), "OnClose");
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(RootViewMgr::Instance().Contains(view.get()));
    EXPECT_TRUE(QuitRequested());
    Run("closed = nil; v:SetEvent('OnEvent', nil)");
}

TEST_F(WindowControllerWin32Test, AClickOnTheCloseButtonClosesAWindowThatOnlyItsWindowHolds)
{
    HWND hwnd = nullptr;
    {
        MarkupView view("<View size='100,60'><Controller type='Window'/>"
                        "<View id='CloseButton' size='20,20' margin='70,5,0,0'/></View>");
        view.ControllerAs<WindowController>()->ShowWindow();
        hwnd = WindowOf(view.get());
    } // the window holds the only reference now
    ASSERT_TRUE(IsWindow(hwnd));
    const int32_t before = Object::LiveCount();
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 10));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(80, 10));
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Object::LiveCount(), before - 3) << "view, button and controller end with it";
}

// A click handler that closes the window and shows it again at once: the window is gone,
// but its container waits for the end of the click; the show opens a new window.
class CloseAndShow : public Subscriber {
public:
    explicit CloseAndShow(WindowController& window) : window_(window) {}
    void OnClick(const UIObject*, unsigned)
    {
        window_.CloseWindow();
        window_.ShowWindow();
    }

private:
    WindowController& window_;
};

// A window of this thread that counts the erases it is sent. Repaints of the whole desktop
// erase this thread's windows at once; exposures by the windows of other programs wait
// for the message loop.
class EraseCounter {
public:
    EraseCounter()
    {
        hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"BUTTON", L"", WS_POPUP, 0, 0, 40, 30,
                                nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
        ShowWindow(hwnd_, SW_SHOWNA);
        UpdateWindow(hwnd_);
    }
    ~EraseCounter() { DestroyWindow(hwnd_); }
    EraseCounter(const EraseCounter&) = delete;
    EraseCounter& operator=(const EraseCounter&) = delete;

    int erases = 0;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<EraseCounter*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_ERASEBKGND)
            ++self->erases;
        return CallWindowProcW(self->previous_, hwnd, message, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
    WNDPROC previous_ = nullptr;
};

TEST_F(WindowControllerWin32Test, AShowAfterACloseInsideAClickOpensANewWindowAndTouchesNoOther)
{
    EraseCounter other;
    MarkupView view("<View size='100,60'><Controller type='Window'/>"
                    "<View id='Again' size='20,20' margin='70,5,0,0'/></View>");
    WindowController* window = view.ControllerAs<WindowController>();
    ASSERT_TRUE(window);
    window->ShowWindow();
    HWND hwnd = WindowOf(view.get());
    Pump();
    CloseAndShow handler(*window);
    UIObject* again = view->GetChild("Again");
    again->OnClick.Add(MakeDelegate(&handler, &CloseAndShow::OnClick));
    other.erases = 0;
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 10));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(80, 10));
    again->OnClick.Remove(MakeDelegate(&handler, &CloseAndShow::OnClick));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(other.erases, 0);
    Pump();
    HWND reopened = WindowOf(view.get());
    EXPECT_NE(reopened, hwnd);
    EXPECT_TRUE(IsWindowVisible(reopened));
    window->CloseWindow();
    Pump();
    EXPECT_FALSE(IsWindow(reopened));
    EXPECT_FALSE(RootViewMgr::Instance().Contains(view.get()));
}

// The script's own handlers: "CloseWindow" then "ShowWindow" in OnClick, and "ShowWindow" in
// OnClose (the close cannot be refused), each open a new window.
TEST_F(WindowControllerWin32Test, ScriptsShowAWindowAgainFromItsOwnHandlers)
{
    MarkupView view("<View size='100,60'><Controller type='Window'/>"
                    "<View id='Again' size='20,20' margin='70,5,0,0'/></View>");
    SetView(view.get());
    ASSERT_TRUE(Run("v:GetChild('Again'):SetEvent('OnClick', function() "
                    "  v:GetController():CloseWindow(); v:GetController():ShowWindow() end)\n"
                    "v:SetEvent('OnEvent', function(self, name) "
                    "  if name == 'OnClose' then v:GetController():ShowWindow() end end)\n"
                    "v:ShowWindow()")
                    .empty());
    HWND first = WindowOf(view.get());
    ASSERT_TRUE(IsWindow(first));
    SendMessageW(first, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 10));
    SendMessageW(first, WM_LBUTTONUP, 0, MAKELPARAM(80, 10));
    Pump();
    HWND second = WindowOf(view.get());
    EXPECT_FALSE(IsWindow(first));
    ASSERT_TRUE(IsWindow(second));
    EXPECT_TRUE(IsWindowVisible(second));

    SendMessageW(second, WM_CLOSE, 0, 0);
    Pump();
    HWND third = WindowOf(view.get());
    EXPECT_FALSE(IsWindow(second));
    ASSERT_TRUE(IsWindow(third));
    EXPECT_TRUE(IsWindowVisible(third));

    Run("v:SetEvent('OnEvent', nil); v:GetChild('Again'):SetEvent('OnClick', nil); "
        "v:GetController():CloseWindow()");
    Pump();
    EXPECT_FALSE(IsWindow(third));
    EXPECT_FALSE(RootViewMgr::Instance().Contains(view.get()));
}

TEST_F(WindowControllerWin32Test, AHundredWindowsLeaveNoGdiOrUserObjectsBehind)
{
    MarkupView view("<View size='200,150'><Controller type='Window'/>"
                    "<Texture id='Normal'/></View>");
    SetView(view.get());
    // Show paints the window at once (UpdateWindow); the messages left go after the close.
    auto cycle = [&] {
        Run("v:ShowWindow(); v:CloseWindow()");
        Pump();
    };
    cycle(); // classes, cursors and caches of the first window stay for the process
    const GuiCounts before = CountGuiResources();
    EXPECT_GT(before.gdi, 0u) << "GDI objects are counted";
    for (int i = 0; i < 100; ++i)
        cycle();
    const GuiCounts after = CountGuiResources();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    EXPECT_FALSE(RootViewMgr::Instance().Contains(view.get()));
}

} // namespace
} // namespace Sarnic::Test
