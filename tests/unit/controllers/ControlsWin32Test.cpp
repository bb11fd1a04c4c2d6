// The controls in a real window: mouse messages sent to the window drive a button, a check
// box, a list of 10,000 items, a combo box and both scroll bars.
#include "platform/win32/WinApi.h"

#include <string>

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "ControlsTestSupport.h"
#include "HoverDelayEnvironment.h"
#include "HoverTrackerTestAccess.h"
#include "api/WindowSystem.h"
#include "object/RootViewMgr.h"

namespace Sarnic::Test {
namespace {

// With rows of 20 pixels the last item starts at 9,999 * 20 = 199,980, far below the 200 visible
// pixels of the list and more than 16 bits can hold.
constexpr int kItems = 10000;

// Every control of the window, each on a background that takes the input, so that no
// press lands on the window itself (which would start moving it).
const char kWindow[] =
    "<View size='400,300'><Controller type='Window' caption='Controls'/>"
    "<View id='button' size='100,30' margin='10,10,0,0'>"
    "<Texture id='Normal'/><Texture id='MouseHover'/><Texture id='MouseDown'/>"
    "<Controller type='Button'/></View>"
    "<View id='box' size='100,30' margin='10,50,0,0'>"
    "<Texture id='CheckedNormal'/><Texture id='UncheckedNormal'/>"
    "<Texture id='CheckedMouseHover'/><Texture id='UncheckedMouseHover'/>"
    "<Texture id='CheckedMouseDown'/><Texture id='UncheckedMouseDown'/>"
    "<Controller type='CheckBox'/></View>"
    "<View id='list' size='200,200' margin='120,10,0,0'>"
    "<Template id='ListItem' size='200,20'><Text id='Name' size='200,20'/></Template>"
    "<Controller type='ListView'/></View>"
    "<View id='combo' size='100,20' margin='10,100,0,0'>"
    "<View id='SelectItem' size='80,20'><Text id='Name' size='80,20'/></View>"
    "<View id='DropDownButton' size='20,20' margin='80,0,0,0'/>"
    "<View id='DropDownList' size='100,60' margin='0,20,0,0'>"
    "<Template id='ListItem' size='100,20'><Text id='Name' size='100,20'/></Template>"
    "<Controller type='ListView'/></View>"
    "<Controller type='ComboBox'/></View>"
    "<View id='hbar' size='200,20' margin='10,260,0,0'>"
    "<View id='DecButton' size='20,20'/>"
    "<View id='Track' size='160,20' margin='20,0,0,0'/>"
    "<View id='Thumb' size='20,20' margin='20,0,0,0'/>"
    "<View id='IncButton' size='20,20' margin='180,0,0,0'/>"
    "<Controller type='HorzScrollBar'/></View>"
    "<View id='vbar' size='20,200' margin='340,10,0,0'>"
    "<View id='DecButton' size='20,20'/>"
    "<View id='Track' size='20,160' margin='0,20,0,0'/>"
    "<View id='Thumb' size='20,20' margin='0,20,0,0'/>"
    "<View id='IncButton' size='20,20' margin='0,180,0,0'/>"
    "<Controller type='VertScrollBar'/></View>"
    "</View>";

// Input takes the way of a real window: messages sent to hwnd reach the view tree through the
// window that ShowWindow made for root. The tests share the markup, but each gets a fresh root and
// window, so a checked box or a scroll position does not carry over.
class ControlsWin32Test : public testing::Test {
protected:
    void SetUp() override
    {
        // Brings the factory entry for the Window type of the root view. ReadView registers the
        // parts of PrepareControls alone, so this call has to come before it.
        PrepareControllers();
        PrepareControls();
        InstallWindowSystem();
        root = ReadView(kWindow);
        ControllerOf<WindowController>(*root)->ShowWindow();
        RootWindow* window = RootViewMgr::Instance().FindContainer(root.get());
        // A fatal failure here skips the test body, but TearDown still runs; it therefore works on
        // root and not on hwnd.
        ASSERT_NE(window, nullptr);
        hwnd = static_cast<HWND>(window->GetNativeHandle());
    }

    void TearDown() override
    {
        ControllerOf<WindowController>(*root)->CloseWindow();
        // Handles what the close left in the queue before the next test makes its window.
        Pump();
        HoverTrackerTestAccess::LetGo();
    }

    void Pump()
    {
        MSG message;
        // The null window takes messages for any window of this thread, until the queue is empty.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // PeekMessageW answers non-zero for WM_QUIT too, so the loop has to skip it itself.
            // The message is already removed and does not wait in the queue for the next test.
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // SendMessageW returns after the window procedure has handled the message, so a check may
    // follow at once without Pump. The point is in client coordinates, packed into 16 bits each.
    // The key state is 0 even during a drag, while the button is still held.
    void Move(int x, int y) { SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    void Press(int x, int y)
    {
        // The pointer is brought to the point first, as with a real mouse. Release sends no move,
        // so a test that drags has to call Move itself.
        Move(x, y);
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    void Release(int x, int y) { SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }

    View* Child(const char* id) const { return root->GetChildView(id); }

    RefPtr<View> root;
    HWND hwnd = nullptr;
};

TEST_F(ControlsWin32Test, ButtonAndCheckBoxFollowTheMouse)
{
    View* button = Child("button");
    const auto skins = {"Normal", "MouseHover", "MouseDown"};
    // The button covers (10, 10, 110, 40), so this point is inside it.
    Move(50, 20);
    EXPECT_EQ(VisibleSkins(*button, skins), "MouseHover");
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 20));
    EXPECT_EQ(VisibleSkins(*button, skins), "MouseDown");
    Move(300, 280); // outside the button, still held
    EXPECT_EQ(VisibleSkins(*button, skins), "MouseDown");
    // The pointer is outside when the button comes up, so the skin goes to Normal and not to
    // MouseHover.
    Release(300, 280);
    EXPECT_EQ(VisibleSkins(*button, skins), "Normal");

    View* box = Child("box");
    CheckBoxController* check = ControllerOf<CheckBoxController>(*box);
    // The box covers (10, 50, 110, 80) and starts unchecked. The press changes just the skin; the
    // checked state is read after the release.
    Press(50, 60);
    EXPECT_EQ(VisibleSkins(*box, {"UncheckedMouseDown", "CheckedNormal"}), "UncheckedMouseDown");
    Release(50, 60);
    EXPECT_TRUE(check->GetChecked());
    Move(51, 60);
    EXPECT_EQ(VisibleSkins(*box, {"CheckedMouseHover", "UncheckedMouseHover"}),
              "CheckedMouseHover");
    // The right button toggles as well: the box was checked above and is unchecked after this
    // pair.
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 60));
    SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(50, 60));
    EXPECT_FALSE(check->GetChecked());
}

TEST_F(ControlsWin32Test, AListOfTenThousandItemsSelectsWhatIsClicked)
{
    View* view = Child("list");
    ListViewController* list = ControllerOf<ListViewController>(*view);
    for (int i = 0; i < kItems; ++i) {
        SNData value = SNData::MakeTable();
        value["Name"] = "item " + std::to_string(i);
        list->AddItem(value);
    }
    ASSERT_EQ(list->GetItemCount(), kItems);
    EXPECT_EQ(list->GetItem(kItems - 1)->GetRect().top, (kItems - 1) * 20);
    EventLog events(*view);
    // The list starts at y = 10, so (75 - 10) / 20 gives row 3 and (25 - 10) / 20 gives row 0.
    Click(200, 75); // row 3
    Click(200, 25); // row 0
    // The second click raises two events: first the new selection, then the loss of the old one.
    EXPECT_EQ(events.Take(), "OnSelectItem Index=3 Selected=true;"
                             "OnSelectItem Index=0 Selected=true;"
                             "OnSelectItem Index=3 Selected=false;");
    EXPECT_TRUE(list->GetItem(0)->GetSelected());
    // Item 0 is the selected one. The next Take covers both the deletion and the click and holds a
    // single line, so losing a selected item this way raises no deselection.
    list->DeleteItem(0);
    Click(200, 25); // the old row 1 moved up
    EXPECT_EQ(events.Take(), "OnSelectItem Index=0 Selected=true;");
    // Dropping the selected item is silent here too, and the click then finds no row under its
    // point.
    list->ClearItems();
    Click(200, 25);
    EXPECT_EQ(events.Take(), "");
}

TEST_F(ControlsWin32Test, TheComboBoxOpensAndCopiesTheSelection)
{
    View* combo = Child("combo");
    View* dropDown = combo->GetChildView("DropDownList");
    ListViewController* list = ControllerOf<ListViewController>(*dropDown);
    for (const char* name : {"red", "green", "blue"}) {
        SNData value = SNData::MakeTable();
        value["Name"] = name;
        list->AddItem(value);
    }
    EXPECT_FALSE(dropDown->GetVisible());
    // The drop-down button covers (90, 100, 110, 120).
    Click(100, 110);
    EXPECT_TRUE(dropDown->GetVisible());
    // The floating list covers (10, 120, 110, 180), above the check box's row: row 1.
    Click(40, 150);
    View* target = combo->GetChildView("SelectItem");
    // The cast is unchecked and relies on the markup, where Name is a Text. The click at y = 150
    // hit row (150 - 120) / 20 = 1, the second name added.
    EXPECT_EQ(static_cast<Text*>(target->GetChild("Name"))->GetText(), "green");
    // On a closed list this click would open it, as above, so a hidden list now means that the
    // selection had left it open.
    Click(100, 110);
    EXPECT_FALSE(dropDown->GetVisible());
}

TEST_F(ControlsWin32Test, BothScrollBarsStepPageAndDrag)
{
    struct Bar {
        const char* id;
        bool horizontal;
    };
    for (const Bar& b : {Bar{"hbar", true}, Bar{"vbar", false}}) {
        SCOPED_TRACE(b.id);
        View* view = Child(b.id);
        // ControllerOf asks for one TypeName, but the two bars have controller types of their own.
        // The cast goes to the base they share and relies on the markup for the type.
        auto* bar = static_cast<ScrollBarController*>(static_cast<Controller*>(view->GetController()));
        EventLog events(*view);
        // A root point at the distance along the bar.
        const SNRect r = view->GetRect();
        // An offset of 10 across is the middle of the 20 pixel thick bar. For 190 along, this
        // gives (200, 270) on hbar and (350, 200) on vbar.
        auto at = [&](int along, auto action) {
            if (b.horizontal)
                action(r.left + along, r.top + 10);
            else
                action(r.left + 10, r.top + along);
        };
        auto click = [this](int x, int y) { Click(x, y); };
        at(190, click); // the increment button
        EXPECT_EQ(bar->GetPosition(), 1);
        // The track moves by a page of 10, so 1 becomes 11. The thumb has 160 - 20 = 140 pixels of
        // travel, and 11 / 100 of that puts it 15 pixels along.
        at(150, click); // the track after the thumb
        EXPECT_EQ(bar->GetPosition(), 11);
        // Drag the thumb (now at 20 + 15) from 5 pixels into it to the end of the track.
        at(40, [this](int x, int y) { Press(x, y); });
        // Far past the end of the bar, and outside the window as well; the position stops at 100.
        at(400, [this](int x, int y) { Move(x, y); });
        at(400, [this](int x, int y) { Release(x, y); });
        EXPECT_EQ(bar->GetPosition(), 100);
        at(10, click); // the decrement button
        EXPECT_EQ(bar->GetPosition(), 99);
        const std::string text = events.Take();
        // One line each for the step, the page, the drag and the step back. Pressing the thumb and
        // letting it go raise nothing of their own.
        EXPECT_EQ(text, "OnPositionChange;OnPositionChange;OnPositionChange;OnPositionChange;");
    }
}

} // namespace
} // namespace Sarnic::Test
