// The window container's mouse input: dispatch to the root view, capture, moving and sizing
// from the empty background and the border bands, and the band cursors.
#include "ContainerFixture.h"

namespace Sarnic::Test {
namespace {

// Adds a catcher for system commands to the fixture, so that a test can read the start of a move
// or a resize as a code.
class WinContainerInputTest : public ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        // The catcher needs the window, so it is made after the base set-up and dropped before the
        // base tear-down.
        catcher = std::make_unique<SysCommandCatcher>(hwnd);
    }
    void TearDown() override
    {
        // Some tests press without releasing; the capture belongs to the thread and would
        // otherwise last into the next test.
        ReleaseCapture();
        catcher.reset();
        ContainerFixture::TearDown();
    }

    // The cursor that WM_SETCURSOR sets after a mouse move to (x, y).
    HCURSOR CursorAfterMoveTo(int x, int y)
    {
        // WM_SETCURSOR carries no position, so the move has to come first for the container to
        // choose by the point.
        SendMouse(hwnd, WM_MOUSEMOVE, x, y);
        // With the cursor cleared, one left from an earlier call cannot pass for the answer.
        SetCursor(nullptr);
        SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    }

    std::unique_ptr<SysCommandCatcher> catcher;
};

// The point (150, 70) lies in the root but outside the box. Such a press becomes a move command:
// the root hears nothing and the container takes no capture.
TEST_F(WinContainerInputTest, APressOnTheEmptyBackgroundMovesTheWindow)
{
    EventLog rootLog(*root);
    SendMouse(hwnd, WM_LBUTTONDOWN, 150, 70, MK_LBUTTON);
    EXPECT_EQ(catcher->Take(), std::vector<WPARAM>{SC_MOVE | HTCAPTION});
    EXPECT_EQ(rootLog.Take(), "");
    EXPECT_NE(GetCapture(), hwnd);
}

// The point is inside the box, yet a transparent child counts as empty background.
TEST_F(WinContainerInputTest, APressOnATransparentChildMovesTheWindowToo)
{
    box->SetTransparent(true);
    SendMouse(hwnd, WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
    EXPECT_EQ(catcher->Take(), std::vector<WPARAM>{SC_MOVE | HTCAPTION});
}

TEST_F(WinContainerInputTest, APressOnAChildDispatchesAndCaptures)
{
    EventLog rootLog(*root);
    EventLog boxLog(*box);
    SendMouse(hwnd, WM_LBUTTONDOWN, 30, 25, MK_LBUTTON | MK_SHIFT);
    EXPECT_TRUE(catcher->Take().empty());
    EXPECT_EQ(GetCapture(), hwnd);
    // The box starts at (20, 20) in the root, so (30, 25) arrives as 10,5. Then come the button, 1
    // for left, and the key flags, here 1 | 4 = 5.
    EXPECT_EQ(boxLog.Take(), "down 10,5 1 " + std::to_string(MK_LBUTTON | MK_SHIFT) + ";");
    // The child took the press, so the root raises nothing of its own.
    EXPECT_EQ(rootLog.Take(), "");
}

// The release is logged with key flags 0, and it must reach the box before the click does.
TEST_F(WinContainerInputTest, AReleaseGivesMouseUpThenClickAndEndsTheCapture)
{
    EventLog boxLog(*box);
    SendMouse(hwnd, WM_LBUTTONDOWN, 30, 25, MK_LBUTTON);
    SendMouse(hwnd, WM_LBUTTONUP, 31, 26);
    EXPECT_EQ(boxLog.Take(), "down 10,5 1 1;up 11,6 1 0;click 1;");
    EXPECT_NE(GetCapture(), hwnd);
}

TEST_F(WinContainerInputTest, AReleaseOverTheBackgroundClicksTheRoot)
{
    EventLog rootLog(*root);
    EventLog boxLog(*box);
    SendMouse(hwnd, WM_LBUTTONDOWN, 30, 25, MK_LBUTTON);
    SendMouse(hwnd, WM_LBUTTONUP, 150, 70);
    // The captured box gets the release; the click goes to what lies under the point.
    EXPECT_EQ(boxLog.Take(), "down 10,5 1 1;up 130,50 1 0;");
    // The root gets the click but no "up", because the release belonged to the captured box.
    EXPECT_EQ(rootLog.Take(), "click 1;");
}

// The same background point that starts a move with the left button gives the root an ordinary
// press, release and click here, with 2 as both button and key flag.
TEST_F(WinContainerInputTest, TheRightButtonCapturesWithoutAHitTestAndNeverMovesTheWindow)
{
    EventLog rootLog(*root);
    SendMouse(hwnd, WM_RBUTTONDOWN, 150, 70, MK_RBUTTON);
    EXPECT_EQ(GetCapture(), hwnd);
    SendMouse(hwnd, WM_RBUTTONUP, 150, 70);
    EXPECT_NE(GetCapture(), hwnd);
    EXPECT_TRUE(catcher->Take().empty());
    EXPECT_EQ(rootLog.Take(), "down 150,70 2 2;up 150,70 2 0;click 2;");
}

TEST_F(WinContainerInputTest, DoubleClicksAreDispatchedWithTheirButton)
{
    EventLog boxLog(*box);
    SendMouse(hwnd, WM_LBUTTONDBLCLK, 30, 25, MK_LBUTTON);
    SendMouse(hwnd, WM_RBUTTONDBLCLK, 30, 25, MK_RBUTTON);
    EXPECT_EQ(boxLog.Take(), "dblclick 1;dblclick 2;");
}

TEST_F(WinContainerInputTest, TheFirstMoveEntersAndRequestsALeaveNotification)
{
    EventLog rootLog(*root);
    SendMouse(hwnd, WM_MOUSEMOVE, 150, 70);
    SendMouse(hwnd, WM_MOUSEMOVE, 151, 71);
    EXPECT_EQ(rootLog.Take(), "enter;move 150,70;move 151,71;");
    EXPECT_NE(WinContainerProbe::MouseTracking(*container), 0u);
    // A leave notification is good for one time only. After it the tracking state must be zero
    // again, so that the next move raises "enter" and asks for a new one.
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(WinContainerProbe::MouseTracking(*container), 0u);
    SendMouse(hwnd, WM_MOUSEMOVE, 152, 72);
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(rootLog.Take(), "leave;enter;move 152,72;leave;");
}

TEST_F(WinContainerInputTest, MouseWheelAndMiddleButtonHaveNoEffect)
{
    EventLog rootLog(*root);
    EventLog boxLog(*box);
    // The wheel message takes screen coordinates, so it is sent directly. With the window at (120,
    // 80) this point is (30, 20) in the client area, which is over the box.
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 100));
    SendMouse(hwnd, WM_MBUTTONDOWN, 30, 25, MK_MBUTTON);
    SendMouse(hwnd, WM_MBUTTONUP, 30, 25);
    EXPECT_EQ(rootLog.Take(), "");
    EXPECT_EQ(boxLog.Take(), "");
    EXPECT_TRUE(catcher->Take().empty());
}

// The left press at (30, 25) would hit the box if the root were there; without it the whole window
// is background.
TEST_F(WinContainerInputTest, WithoutARootViewOnlyTheMoveRemains)
{
    container->SetRootView(nullptr);
    SendMouse(hwnd, WM_MOUSEMOVE, 30, 25);
    SendMouse(hwnd, WM_RBUTTONDOWN, 30, 25, MK_RBUTTON);
    SendMouse(hwnd, WM_RBUTTONUP, 30, 25);
    SendMouse(hwnd, WM_LBUTTONDOWN, 30, 25, MK_LBUTTON);
    EXPECT_EQ(catcher->Take(), std::vector<WPARAM>{SC_MOVE | HTCAPTION});
}

// One point with the cursor expected after a move there and the system command expected from a
// left press.
struct BandCase {
    int x, y;
    const wchar_t* cursor; // null: the class cursor
    WPARAM command;
};

// The window is 200 x 100; the border is 4 on every side.
const BandCase kBands[] = {
    {1, 1, IDC_SIZENWSE, SC_SIZE | WMSZ_TOPLEFT},
    {198, 2, IDC_SIZENESW, SC_SIZE | WMSZ_TOPRIGHT},
    {100, 3, IDC_SIZENS, SC_SIZE | WMSZ_TOP},
    {0, 99, IDC_SIZENESW, SC_SIZE | WMSZ_BOTTOMLEFT},
    {199, 96, IDC_SIZENWSE, SC_SIZE | WMSZ_BOTTOMRIGHT},
    {100, 97, IDC_SIZENS, SC_SIZE | WMSZ_BOTTOM},
    {1, 50, IDC_SIZEWE, SC_SIZE | WMSZ_LEFT},
    {197, 50, IDC_SIZEWE, SC_SIZE | WMSZ_RIGHT},
    {4, 4, nullptr, SC_MOVE | HTCAPTION},
    {195, 95, nullptr, SC_MOVE | HTCAPTION},
};

TEST_F(WinContainerInputTest, BorderBandsChooseTheCursorAndTheSizingCode)
{
    // The four numbers are widths of the left, top, right and bottom bands, not corners of a
    // rectangle.
    host.border = SNRect(4, 4, 4, 4);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    for (const BandCase& c : kBands) {
        const HCURSOR expected = c.cursor ? LoadCursorW(nullptr, c.cursor) : arrow;
        // The bands cover 0 to 3 at the left and top, and at the bottom y = 96 is already inside.
        // So (199, 96) is a corner, while (4, 4) and (195, 95) lie just within the bands and give
        // the arrow and a move.
        EXPECT_EQ(CursorAfterMoveTo(c.x, c.y), expected) << c.x << "," << c.y;
        SendMouse(hwnd, WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
        EXPECT_EQ(catcher->Take(), std::vector<WPARAM>{c.command}) << c.x << "," << c.y;
    }
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
}

TEST_F(WinContainerInputTest, TheCursorFollowsTheBandsEvenOverAChild)
{
    // A left band of 25 overlaps the box, which begins at x = 20, so x = 22 is in both.
    host.border = SNRect(25, 0, 0, 0);
    EXPECT_EQ(CursorAfterMoveTo(22, 30), LoadCursorW(nullptr, IDC_SIZEWE));
    // Only the press tells the child from the empty band.
    EventLog boxLog(*box);
    SendMouse(hwnd, WM_LBUTTONDOWN, 22, 30, MK_LBUTTON);
    EXPECT_TRUE(catcher->Take().empty());
    // The press goes to the box as (22 - 20, 30 - 20), and no sizing starts.
    EXPECT_EQ(boxLog.Take(), "down 2,10 1 1;");
    SendMouse(hwnd, WM_LBUTTONUP, 22, 30);
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
}

TEST_F(WinContainerInputTest, WithAZeroBorderNoResizeCursorEverAppears)
{
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    for (const BandCase& c : kBands) {
        EXPECT_EQ(CursorAfterMoveTo(c.x, c.y), arrow);
        // No cursor is chosen at all, so the arrow comes from the window class; even the corner
        // point (1, 1) only moves the window.
        EXPECT_EQ(WinContainerProbe::Cursor(*container), nullptr);
        SendMouse(hwnd, WM_LBUTTONDOWN, c.x, c.y, MK_LBUTTON);
        EXPECT_EQ(catcher->Take(), std::vector<WPARAM>{SC_MOVE | HTCAPTION});
    }
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
}

TEST_F(WinContainerInputTest, AChosenCursorAnswersSetCursorAsHandled)
{
    host.border = SNRect(4, 4, 4, 4);
    SendMouse(hwnd, WM_MOUSEMOVE, 1, 1);
    // TRUE ends the handling of the message; otherwise the default handling would put the class
    // cursor back.
    EXPECT_EQ(SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
}

} // namespace
} // namespace Sarnic::Test
