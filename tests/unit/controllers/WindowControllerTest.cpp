// The window controller over a window that records what it is asked: attributes, creation
// and placement on the work area, the root-view registry, the operations and hooks, the
// close paths and the end of the message loop.
#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "DebugCapture.h"
#include "HoverTrackerTestAccess.h"
#include "QuitRequest.h"
#include "VisualTestObjects.h"
#include "object/RootViewMgr.h"

namespace Sarnic::Test {
namespace {

// Fixture whose windows are RecordingWindows: each operation a controller asks of its window is
// appended as text to one static log, and the tests compare that text. Log, switches and live
// count are static, so they carry over from test to test unless SetUp resets them.
class WindowControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        PrepareControllers();
        // Must be in place before a test's first ShowWindow, which is when the window is made.
        SetNativeWindowMaker(&RecordingWindow::Make);
        RecordingWindow::log.clear();
        RecordingWindow::refuse = false;
        // The test of a show during closing leaves this switch on, so it has to be cleared here.
        RecordingWindow::deferEnd = false;
        // Drops a request left by an earlier test, which would otherwise be taken for this test's
        // own.
        TakeQuitRequest();
    }

    void TearDown() override
    {
        SetNativeWindowMaker(nullptr);
        HoverTrackerTestAccess::LetGo();
        // The test body's views and controllers are gone by now, so a window still counted is held
        // by something else.
        EXPECT_EQ(RecordingWindow::alive, 0) << "a window outlived its test";
        // A test that closes a main window has to take the quit request itself, or it fails here.
        EXPECT_FALSE(TakeQuitRequest());
    }

    // Swapping empties the shared log, so each call returns what was recorded since the last one.
    static std::string TakeLog()
    {
        std::string log;
        log.swap(RecordingWindow::log);
        return log;
    }

    static bool Registered(View* view) { return RootViewMgr::Instance().Contains(view); }
};

struct AttributeCase {
    const char* attributes;
    const char* caption;
    SNRect border;
    SNSize maxSize;
    SNSize minSize;
    bool main;
};

TEST_F(WindowControllerTest, AttributesThatDoNotParseKeepTheirDefaults)
{
    // A value is taken whole or not at all: three border numbers, a single size number or 'x,1'
    // leave the full default, not a partly filled one. Only the exact text 'true' makes a main
    // window; 'True' and 'yes' do not.
    const AttributeCase cases[] = {
        {"", "", {}, {-1, -1}, {-1, -1}, false},
        {"caption='Main' main='true' border='4,5,6,7'", "Main", {4, 5, 6, 7}, {-1, -1}, {-1, -1}, true},
        {"main='True' border='4,4,4'", "", {}, {-1, -1}, {-1, -1}, false},
        {"maxsize='-1,600' minsize='200,100'", "", {}, {-1, 600}, {200, 100}, false},
        {"maxsize='800' minsize='x,1' main='yes'", "", {}, {-1, -1}, {-1, -1}, false},
    };
    for (const AttributeCase& c : cases) {
        MarkupView view(std::string("<View><Controller type='Window' ") + c.attributes + "/></View>");
        auto* window = view.ControllerAs<WindowController>();
        ASSERT_TRUE(window) << c.attributes;
        // Starts at values no case expects, so a GetBorder that wrote nothing would be noticed
        // where the border should be all zero.
        SNRect border(9, 9, 9, 9);
        SNSize maxSize, minSize;
        window->GetBorder(border);
        window->GetMaxSize(maxSize);
        window->GetMinSize(minSize);
        EXPECT_EQ(window->GetCaption(), c.caption) << c.attributes;
        EXPECT_EQ(border, c.border) << c.attributes;
        EXPECT_EQ(maxSize, c.maxSize) << c.attributes;
        EXPECT_EQ(minSize, c.minSize) << c.attributes;
        EXPECT_EQ(window->IsMain(), c.main) << c.attributes;
    }
}

TEST_F(WindowControllerTest, TheFirstShowCreatesTheWindowOnTheWorkAreaAndRegistersTheView)
{
    MarkupView view("<View size='400,300' anchors='0'><Controller type='Window' caption='Hi'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    EXPECT_FALSE(Registered(view.get()));
    window->ShowWindow();
    // The second call finds the window and adds just another "show;". The window is made with the
    // view's own rectangle, and the root view is then placed: (1280 - 400) / 2 = 440 and (1000 -
    // 300) / 2 = 350.
    window->ShowWindow();
    // Centred on a 1280 x 1000 work area.
    EXPECT_EQ(TakeLog(), "make 'Hi' 0,0,400,300;root 440,350,840,650;show;show;");
    EXPECT_EQ(view->GetRect(), SNRect(440, 350, 840, 650));
    EXPECT_EQ(RootViewMgr::Instance().FindContainer(view.get()), RecordingWindow::Token());

    window->CloseWindow();
    EXPECT_EQ(TakeLog(), "destroy;");
    EXPECT_FALSE(Registered(view.get()));
    EXPECT_EQ(window->GetContainer(false), nullptr);
    window->ShowWindow(); // a new window
    // The view kept its place after the close, so this time the window is made at 440,350 from the
    // start.
    EXPECT_EQ(TakeLog(), "make 'Hi' 440,350,840,650;root 440,350,840,650;show;");
    window->CloseWindow();
}

TEST_F(WindowControllerTest, AStretchedRootViewCoversTheWorkAreaAndItsChildrenFollow)
{
    MarkupView view("<View size='100,100' anchors='15' margin='10,10,10,10'>"
                    "<Controller type='Window'/>"
                    "<View id='fill' size='100,100' anchors='15'/></View>");
    view.ControllerAs<WindowController>()->ShowWindow();
    // The margins are taken off the 1280 x 1000 work area on each side: 1280 - 10 = 1270 and 1000
    // - 10 = 990. The child has no distance to its parent's edges and so gets the full 1260 x 980.
    EXPECT_EQ(view->GetRect(), SNRect(10, 10, 1270, 990));
    EXPECT_EQ(view->GetChild("fill")->GetSize(), SNSize(1260, 980));
    view.ControllerAs<WindowController>()->CloseWindow();
}

TEST_F(WindowControllerTest, OperationsWaitForTheWindowAndTheCaptionIsKeptForIt)
{
    MarkupView view("<View size='40,30'><Controller type='Window' caption='Old'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    // Without a window these calls record nothing. The top-most wish is dropped, while the caption
    // is kept for the window to come; a null caption leaves "New" standing.
    window->HideWindow();
    window->CloseWindow();
    window->SetForegroundWindow();
    window->SetTopMost(true);
    window->SetCaption("New");
    window->SetCaption(nullptr);
    EXPECT_FALSE(window->IsTopMost());
    EXPECT_EQ(TakeLog(), "");
    window->ShowWindow();
    EXPECT_EQ(TakeLog().substr(0, 11), "make 'New' ");

    // Turning top-most on also brings the window to the foreground first; repeating it records
    // nothing, and turning it off leaves the foreground alone.
    window->SetTopMost(true);
    window->SetTopMost(true);
    EXPECT_TRUE(window->IsTopMost());
    window->SetTopMost(false);
    window->SetCaption("Again");
    window->HideWindow();
    window->SetForegroundWindow();
    EXPECT_EQ(TakeLog(), "foreground;topmost on;topmost off;title 'Again';hide;foreground;");
    window->CloseWindow();
}

TEST_F(WindowControllerTest, MovesAndSizesOfTheViewMoveAndSizeTheWindow)
{
    MarkupView view("<View size='40,30'><Controller type='Window'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    view->SetPos(SNPoint(5, 5), false); // no window yet
    window->ShowWindow();
    TakeLog();
    view->SetPos(SNPoint(7, 8), true);
    view->SetSize(SNSize(50, 60), true);
    // The two calls before already led to this rectangle, 7 + 50 = 57 and 8 + 60 = 68, so the
    // window is not asked again.
    view->SetRect(SNRect(7, 8, 57, 68), true); // unchanged
    EXPECT_EQ(TakeLog(), "moveto 7,8;resizeto 50,60;");
    window->CloseWindow();
}

TEST_F(WindowControllerTest, AnyButtonOnTheCloseButtonClosesTheWindow)
{
    MarkupView view("<View size='100,100'><Controller type='Window'/>"
                    "<View id='CloseButton' size='10,10'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    window->ShowWindow();
    TakeLog();
    bool handled = false;
    view->DispatchClick(SNPoint(50, 50), UIObject::kLeftButton, handled); // beside the button
    EXPECT_EQ(TakeLog(), "");
    view->DispatchClick(SNPoint(5, 5), UIObject::kRightButton, handled);
    EXPECT_EQ(TakeLog(), "destroy;");
    view->DispatchClick(SNPoint(5, 5), UIObject::kLeftButton, handled); // no window: nothing
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(WindowControllerTest, TheSystemsCloseRaisesOnCloseOnTheView)
{
    MarkupView view("<View><Controller type='Window'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    EventLog events(*view.get());
    // Called as the native window would call its host; no window has to be shown for the event to
    // be raised.
    window->OnWindowClose();
    EXPECT_NE(events.Take().find("event OnClose"), std::string::npos);
}

TEST_F(WindowControllerTest, OnlyTheMainWindowEndsTheMessageLoop)
{
    for (const char* main : {"true", "True"}) {
        MarkupView view(std::string("<View><Controller type='Window' main='") + main + "'/></View>");
        auto* window = view.ControllerAs<WindowController>();
        window->ShowWindow();
        EXPECT_FALSE(TakeQuitRequest()) << main;
        window->CloseWindow();
        EXPECT_EQ(TakeQuitRequest(), std::string(main) == "true") << main;
    }
}

// A window closed inside one of its own messages (a click on it, its close) ends only
// after that message; a show in between opens a new window, and the closing one lets the
// view go at once.
TEST_F(WindowControllerTest, AShowWhileTheWindowIsClosingOpensANewWindow)
{
    MarkupView view("<View size='40,30'><Controller type='Window' main='true'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    // From here on a destroyed window records "destroy;" but lives on until FinishDestroyed, as a
    // window closed inside its own message does.
    RecordingWindow::deferEnd = true;
    for (const char* close : {"CloseWindow", "the system's close"}) {
        window->ShowWindow();
        auto* first = static_cast<RecordingWindow*>(window->GetContainer(false));
        TakeLog();
        if (std::string(close) == "CloseWindow") {
            window->CloseWindow();
        } else {
            // The system's path: the window tells its host first and then destroys itself, without
            // CloseWindow being called.
            first->host.OnWindowClose();
            first->Destroy();
        }
        // The controller forgets the closing window at once, although the object still exists.
        EXPECT_EQ(window->GetContainer(false), nullptr) << close;
        window->ShowWindow();
        auto* second = static_cast<RecordingWindow*>(window->GetContainer(false));
        ASSERT_NE(second, nullptr) << close;
        // The first window has not been freed yet, so its address cannot have been reused and the
        // comparison is meaningful.
        EXPECT_NE(second, first) << close;
        EXPECT_EQ(TakeLog(), "destroy;make '' 0,0,40,30;root 0,0,40,30;show;") << close;
        EXPECT_EQ(first->root.get(), nullptr) << close;
        EXPECT_EQ(second->root.get(), view.get()) << close;

        // The first window's late end must not touch what now belongs to the second: the view
        // stays registered and no quit is requested.
        RecordingWindow::FinishDestroyed();
        EXPECT_EQ(window->GetContainer(false), second) << close;
        EXPECT_TRUE(Registered(view.get())) << close;
        EXPECT_FALSE(TakeQuitRequest()) << close << ": the main window is open again";

        window->CloseWindow();
        // Now the open window itself ends, so the view leaves the registry and the main window's
        // quit request comes. The next round starts again from a closed window.
        RecordingWindow::FinishDestroyed();
        EXPECT_FALSE(Registered(view.get())) << close;
        EXPECT_TRUE(TakeQuitRequest()) << close;
    }
}

TEST_F(WindowControllerTest, AWindowThatCannotBeCreatedIsReportedAndTriedAgainLater)
{
    MarkupView view("<View><Controller type='Window'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    RecordingWindow::refuse = true;
    DebugCapture capture;
    window->ShowWindow();
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"[Window:ShowWindow]:the window could not be created"});
    EXPECT_FALSE(Registered(view.get()));
    EXPECT_EQ(window->GetContainer(false), nullptr);
    // The failed attempt left no container and no registration behind, so the next show starts
    // afresh.
    RecordingWindow::refuse = false;
    window->ShowWindow();
    EXPECT_TRUE(Registered(view.get()));
    window->CloseWindow();
}

TEST_F(WindowControllerTest, TheWindowKeepsViewAndControllerAliveUntilItIsGone)
{
    // Plain pointers that hold no reference, so that the window alone keeps both objects alive
    // once the holder is gone.
    View* view = nullptr;
    WindowController* window = nullptr;
    {
        MarkupView holder("<View><Controller type='Window'/></View>");
        view = holder.get();
        window = holder.ControllerAs<WindowController>();
        window->ShowWindow();
    } // the holder lets the view go; the window keeps it
    EXPECT_TRUE(Registered(view));
    EXPECT_EQ(window->GetView(), view);
    const int32_t before = Object::LiveCount();
    window->CloseWindow();
    EXPECT_EQ(Object::LiveCount(), before - 2) << "the view and its controller end with the window";
    // The view no longer exists: its pointer serves for the lookup and must not be dereferenced.
    EXPECT_FALSE(Registered(view));
}

TEST_F(WindowControllerTest, AControllerThatLeavesItsViewClosesItsWindow)
{
    MarkupView view("<View><Controller type='Window' main='true'/></View>");
    view.ControllerAs<WindowController>()->ShowWindow();
    TakeLog();
    // Detaching takes the same path as a close: the window is destroyed, the view unregistered
    // and, for a main window, the quit requested.
    view->SetController(nullptr);
    EXPECT_EQ(TakeLog(), "destroy;");
    EXPECT_FALSE(Registered(view.get()));
    EXPECT_TRUE(TakeQuitRequest());
}

TEST_F(WindowControllerTest, AControllerThatOutlivesItsViewStillWorksWithoutIt)
{
    RefPtr<WindowController> window;
    {
        MarkupView view("<View><Controller type='Window' caption='C'/></View>");
        // As a script that keeps view:GetController().
        window = RefPtr<WindowController>(view.ControllerAs<WindowController>());
    }
    EXPECT_EQ(window->GetView(), nullptr);
    // With no view there is no rectangle to pass, hence 0,0,0,0, and no root to hand over, hence
    // no "root" entry in the log.
    window->ShowWindow();
    EXPECT_EQ(TakeLog(), "make 'C' 0,0,0,0;show;");
    window->CloseWindow();
}

TEST_F(WindowControllerTest, WithoutADesktopTheViewIsARootViewWhileItsWindowExists)
{
    // Takes back the maker installed by SetUp, so ShowWindow has nothing to create a window with.
    // It reports that once and still registers the view, with a null container.
    SetNativeWindowMaker(nullptr);
    MarkupView view("<View size='40,30'><Controller type='Window' main='true'/></View>");
    auto* window = view.ControllerAs<WindowController>();
    DebugCapture capture;
    window->ShowWindow();
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("no desktop windows"), std::string::npos);
    EXPECT_TRUE(Registered(view.get()));
    EXPECT_EQ(RootViewMgr::Instance().FindContainer(view.get()), nullptr);
    EXPECT_EQ(view->GetRect(), SNRect(0, 0, 40, 30)) << "nothing to lay it out against";
    window->HideWindow();
    window->SetTopMost(true);
    EXPECT_FALSE(window->IsTopMost());
    // Closing still unregisters the view and requests the quit, so a main view ends the loop even
    // without a native window.
    window->CloseWindow();
    EXPECT_FALSE(Registered(view.get()));
    EXPECT_TRUE(TakeQuitRequest());
}

} // namespace
} // namespace Sarnic::Test
