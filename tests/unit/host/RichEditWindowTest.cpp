// Rich-edit fields in a real window: the window's mouse and keyboard messages reach the
// text services through the root view and the input-focus registry.
#include <string>

#include "ContainerFixture.h"
#include "GuiResources.h"
#include "DebugCapture.h"
#include "core/RefPtr.h"
#include "core/Utf.h"
#include "elements/InputFocus.h"
#include "elements/ScrollBar.h"
#include "elements/win32/LinkOpener.h"
#include "elements/win32/RichEditTextHost.h"
#include "object/RootViewMgr.h"

namespace Sarnic::Test {
namespace {

using Windows::RichEditTextHost;
}

// What the text services know of their layout, for aiming the mouse.
class RichEditProbe {
public:
    // The top-left corner of the character in field coordinates.
    static POINT PosFromChar(RichEditTextHost& host, int index)
    {
        POINTL at{-1, -1};
        host.Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), index);
        return POINT{at.x, at.y};
    }
};

namespace {

// The field stands right of the fixture's box, in the root's coordinates.
constexpr SNRect kFieldRect{70, 10, 190, 60};

class RichEditWindowTest : public ContainerFixture {
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        RootViewMgr::Instance().Register(root.get(), container);
        field = MakeField();
    }
    void TearDown() override
    {
        field = nullptr;
        RootViewMgr::Instance().Unregister(root.get());
        ContainerFixture::TearDown();
    }

    // Held as a RichEdit: the text host's own AddRef and Release count its host interface.
    RefPtr<RichEdit> MakeField()
    {
        auto made = AdoptRef(Creator<RichEdit>::CreateInstance());
        // Placed once it has a parent: AddChild anchors a child by its margins.
        root->AddChild(made.get());
        made->SetRect(kFieldRect, true);
        made->Activate();
        return made;
    }

    // A left click at a point of the field (field coordinates).
    void Click(int x, int y)
    {
        SendMouse(hwnd, WM_LBUTTONDOWN, kFieldRect.left + x, kFieldRect.top + y, MK_LBUTTON);
        SendMouse(hwnd, WM_LBUTTONUP, kFieldRect.left + x, kFieldRect.top + y);
    }
    void Type(const std::string& text)
    {
        for (char c : text)
            SendMessageW(hwnd, WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    // Ctrl and the key, as the keyboard sends them: the thread's key state says Ctrl is down.
    void CtrlKey(char key)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(hwnd, WM_KEYDOWN, key, 1);
        SendMessageW(hwnd, WM_KEYUP, key, 0xC0000001);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }
    bool ClipboardHasText(const std::u16string& text) const
    {
        if (!OpenClipboard(hwnd))
            return false;
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        const auto* chars = data ? static_cast<const char16_t*>(GlobalLock(data)) : nullptr;
        const bool same = chars && text == chars;
        if (chars)
            GlobalUnlock(data);
        CloseClipboard();
        return same;
    }
    std::string Selection() const
    {
        int32_t start = -1;
        int32_t end = -1;
        field->GetSel(start, end);
        return std::to_string(start) + "," + std::to_string(end);
    }

    RichEditTextHost* Host() const { return static_cast<RichEditTextHost*>(field.get()); }

    RefPtr<RichEdit> field;
};

TEST_F(RichEditWindowTest, APressFocusesTheFieldAndTypedKeysReachIt)
{
    Click(5, 5);
    EXPECT_TRUE(Host()->IsFocused());
    EXPECT_EQ(InputFocus::GetFocusObject(container), field.get());
    Type("hi");
    SendMessageW(hwnd, WM_KEYDOWN, VK_LEFT, 1);
    Type("o");
    EXPECT_EQ(field->GetText(), "hoi");
    EXPECT_EQ(Selection(), "2,2");
}

TEST_F(RichEditWindowTest, AFocusedFieldDeletedFromItsViewGetsNoMoreKeys)
{
    Click(5, 5);
    Type("a");
    root->DeleteChild(field.get());
    Type("b");
    EXPECT_EQ(field->GetText(), "a");
    EXPECT_FALSE(Host()->IsFocused());
    EXPECT_EQ(InputFocus::GetFocusObject(container), nullptr);
}

TEST_F(RichEditWindowTest, DragSelectsTheTextUnderTheMouse)
{
    field->SetText("hello world");
    struct Drag {
        int from, to;
        const char* selection;
    };
    // Forwards, and backwards from the end of the text to the start of "world".
    for (const Drag& drag : {Drag{0, 5, "0,5"}, Drag{11, 6, "6,11"}}) {
        const POINT from = RichEditProbe::PosFromChar(*Host(), drag.from);
        const POINT to = RichEditProbe::PosFromChar(*Host(), drag.to);
        const int y = kFieldRect.top + from.y + 4;
        SendMouse(hwnd, WM_LBUTTONDOWN, kFieldRect.left + from.x, y, MK_LBUTTON);
        EXPECT_EQ(Selection(), std::to_string(drag.from) + "," + std::to_string(drag.from));
        SendMouse(hwnd, WM_MOUSEMOVE, kFieldRect.left + to.x, y, MK_LBUTTON);
        SendMouse(hwnd, WM_LBUTTONUP, kFieldRect.left + to.x, y);
        EXPECT_EQ(Selection(), drag.selection) << drag.from << " to " << drag.to;
        // A move with the button up selects nothing more.
        SendMouse(hwnd, WM_MOUSEMOVE, kFieldRect.left + from.x, y);
        EXPECT_EQ(Selection(), drag.selection);
    }
}

TEST_F(RichEditWindowTest, ADoubleClickSelectsAWord)
{
    field->SetText("hello world");
    const POINT on = RichEditProbe::PosFromChar(*Host(), 2);
    const int x = kFieldRect.left + on.x + 2;
    const int y = kFieldRect.top + on.y + 4;
    // The window's order of messages for a double click.
    SendMouse(hwnd, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SendMouse(hwnd, WM_LBUTTONUP, x, y);
    SendMouse(hwnd, WM_LBUTTONDBLCLK, x, y, MK_LBUTTON);
    SendMouse(hwnd, WM_LBUTTONUP, x, y);
    // The word and the space after it. (Wine's text services answer positions past the
    // end of the text for the last word of a paragraph, so the first word is used.)
    EXPECT_EQ(Selection(), "0,6");
}

TEST_F(RichEditWindowTest, ScreenPointsMapThroughTheFieldsPlaceInTheWindow)
{
    // Nested in a panel: the field's place in the root counts, not the one in its parent.
    auto panel = AdoptRef(RecordingView::CreateInstance());
    root->AddChild(panel.get());
    panel->SetRect(SNRect(30, 20, 190, 90), true);
    root->DeleteChild(field.get());
    panel->AddChild(field.get());
    field->SetRect(SNRect(40, 10, 140, 40), true);
    ShowAndPaint();
    const RECT window = WindowRect();
    const POINT onScreen{window.left + 30 + 40 + 5, window.top + 20 + 10 + 6};
    POINT p = onScreen;
    EXPECT_TRUE(Host()->TxScreenToClient(&p));
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    EXPECT_TRUE(Host()->TxClientToScreen(&p));
    EXPECT_EQ(p.x, onScreen.x);
    EXPECT_EQ(p.y, onScreen.y);
    // Taken out of the window's tree, the panel is a root that no window shows.
    root->DeleteChild(panel.get());
    p = onScreen;
    EXPECT_FALSE(Host()->TxScreenToClient(&p));
    EXPECT_EQ(p.x, onScreen.x);
    EXPECT_EQ(p.y, onScreen.y);
}

TEST_F(RichEditWindowTest, TheScrollBarFollowsTheTextAndScrollsIt)
{
    ScrollBar& bar = *field->GetScrollBar();
    ASSERT_TRUE(AddScrollBarBeside(*root, bar, *field));
    field->EnableScrollbar(true);
    field->SetText("short");
    EXPECT_EQ(bar.GetRange(), 0);
    std::string lines;
    for (int i = 1; i <= 20; ++i)
        lines += "line " + std::to_string(i) + "\r";
    field->SetText(lines.c_str());
    // The thumb covers the field's height of the laid-out text, from its top.
    const int page = kFieldRect.Height();
    ASSERT_GT(bar.GetRange(), 3 * page);
    EXPECT_EQ(bar.GetStart(), 0);
    EXPECT_EQ(bar.GetEnd(), page);
    DebugCapture capture;
    EventLog log(*field);
    // The down arrow scrolls a line, the track under the thumb a page; the thumb shows
    // how far the text moved, and the field is drawn again at once.
    const SNRect down = bar.GetDownArrowRect();
    const int x = down.left + 5 - kFieldRect.left;
    Click(x, down.top + 5 - kFieldRect.top);
    const int line = -RichEditProbe::PosFromChar(*Host(), 0).y;
    EXPECT_GT(line, 0);
    EXPECT_EQ(bar.GetStart(), line);
    EXPECT_EQ(bar.GetEnd(), line + page);
    EXPECT_NE(log.Take().find("inv 0,0,120,50;"), std::string::npos);
    Click(x, bar.GetTrackRect().bottom - 2 - kFieldRect.top);
    EXPECT_EQ(-RichEditProbe::PosFromChar(*Host(), 0).y, line + page);
    EXPECT_EQ(bar.GetStart(), line + page);
    EXPECT_NE(log.Take().find("inv 0,0,120,50;"), std::string::npos);
    // The scrolling is traced for a debugger, not written as a message.
    EXPECT_TRUE(capture.Take().empty());
}

TEST_F(RichEditWindowTest, ReadOnlyFieldsAndLimitsKeepTheText)
{
    Click(5, 5);
    field->SetLimitText(3);
    Type("abcde");
    EXPECT_EQ(field->GetText(), "abc");
    field->SetReadOnly(true);
    Type("x");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(RichEditWindowTest, CopyPasteAndUndoGoThroughTheClipboardKeys)
{
    Click(5, 5);
    Type("abc");
    field->SetSel(0, 3);
    CtrlKey('C');
    EXPECT_TRUE(ClipboardHasText(u"abc"));
    field->SetSel(3, 3);
    CtrlKey('V');
    EXPECT_EQ(field->GetText(), "abcabc");
    CtrlKey('Z');
    EXPECT_EQ(field->GetText(), "abc");
}

std::u16string openedLink;
int openCount = 0;

HINSTANCE WINAPI RecordOpen(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT)
{
    ++openCount;
    openedLink = std::u16string(FromWide(file)) + u" " + FromWide(verb);
    return reinterpret_cast<HINSTANCE>(33);
}

TEST_F(RichEditWindowTest, OnlyWebAndMailLinksAreHandedToTheShell)
{
    const auto previous = Windows::LinkOpener::SetShellExecute(&RecordOpen);
    openCount = 0;
    field->SetText("go https://example.com/a now file://c:/x.exe end");
    DebugCapture capture;
    // A press on a link, as the text services report it: the characters of the link only.
    ENLINK link{};
    link.nmhdr.code = EN_LINK;
    link.msg = WM_LBUTTONDOWN;
    link.chrg = CHARRANGE{3, 24};
    Host()->TxNotify(EN_LINK, &link);
    EXPECT_EQ(openCount, 1);
    EXPECT_EQ(openedLink, u"https://example.com/a open");
    link.chrg = CHARRANGE{29, 44};
    Host()->TxNotify(EN_LINK, &link);
    link.msg = WM_MOUSEMOVE;
    link.chrg = CHARRANGE{3, 24};
    Host()->TxNotify(EN_LINK, &link);
    EXPECT_EQ(openCount, 1);
    const auto messages = capture.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("file://c:/x.exe"), std::string::npos) << messages[0];
    Windows::LinkOpener::SetShellExecute(previous);
}

TEST_F(RichEditWindowTest, APressOnATypedLinkOpensOnlyWebLinks)
{
    const auto previous = Windows::LinkOpener::SetShellExecute(&RecordOpen);
    openCount = 0;
    field->SetAutoURLDetect(true);
    // The text services detect links in what is typed (not in TxSetText under Wine).
    Click(5, 5);
    Type("go https://example.com/a now file://c:/x.exe end");
    DebugCapture capture;
    auto pressOn = [&](int index) {
        const POINT at = RichEditProbe::PosFromChar(*Host(), index);
        SendMouse(hwnd, WM_MOUSEMOVE, kFieldRect.left + at.x + 2, kFieldRect.top + at.y + 4);
        Click(at.x + 2, at.y + 4);
    };
    pressOn(8);
    EXPECT_EQ(openCount, 1);
    EXPECT_EQ(openedLink, u"https://example.com/a open");
    pressOn(33);
    EXPECT_EQ(openCount, 1);
    const auto messages = capture.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("file://c:/x.exe"), std::string::npos) << messages[0];
    Windows::LinkOpener::SetShellExecute(previous);
}

TEST_F(RichEditWindowTest, AddTextInsertsFormattedTextAfterTheCaret)
{
    field->SetText("ab");
    field->SetSel(1, 1);
    FontFormat bold;
    bold.mask = CharFormatBits::kBold | CharFormatBits::kItalic;
    bold.effects = CharFormatBits::kBold;
    EXPECT_TRUE(field->AddText("XY", &bold));
    EXPECT_EQ(field->GetText(), "aXYb");
    EXPECT_EQ(Selection(), "3,3");
    field->SetSel(1, 3);
    EXPECT_EQ(field->GetFontEffect(RichEdit::kSelectionFormat) &
                  (CharFormatBits::kBold | CharFormatBits::kItalic),
              CharFormatBits::kBold);
    // Inserted into bold text without a format, the text is bold too.
    field->SetSel(2, 2);
    field->AddText("z", nullptr);
    field->SetSel(2, 3);
    EXPECT_TRUE(field->GetFontEffect(RichEdit::kSelectionFormat) & CharFormatBits::kBold);
    // A lone carriage return is a paragraph break.
    field->SetSel(0, 0);
    field->AddText("\r", nullptr);
    EXPECT_EQ(field->GetText().substr(0, 1), "\r");
}

TEST_F(RichEditWindowTest, PlainTextModeChangesOnlyWhileEmpty)
{
    Host()->SetPlainText(true);
    EXPECT_TRUE(field->IsPlainText());
    field->SetText("x");
    Host()->SetPlainText(false);
    EXPECT_TRUE(field->IsPlainText());
}

TEST_F(RichEditWindowTest, TheCaretBlinksOnItsOwnRectangleOnly)
{
    field->SetText("");
    EXPECT_TRUE(Host()->TxCreateCaret(nullptr, 1, 16));
    Host()->TxSetCaretPos(10, 4);
    EventLog log(*field);
    EXPECT_TRUE(Host()->ShowCaret(true));
    EXPECT_EQ(log.Take(), "inv 0,0,120,50;");
    // The caret timer's ticks come from the message loop; the wait is only a guard.
    std::string ticks;
    for (int i = 0; i < 500 && ticks.size() < 2 * std::string("inv 10,4,11,20;").size(); ++i) {
        Sleep(10);
        PumpMessages();
        ticks += log.Take();
    }
    EXPECT_EQ(ticks, "inv 10,4,11,20;inv 10,4,11,20;");
    Host()->ShowCaret(false);
}

TEST_F(RichEditWindowTest, ThousandFieldsLeaveNoHandlesBehind)
{
    field = nullptr;
    auto cycle = [&] {
        auto one = MakeField();
        Click(5, 5);
        Type("x");
        root->DeleteChild(one.get());
        Type("y");
    };
    cycle();
    const GuiCounts before = CountGuiResources();
    for (int i = 0; i < 1000; ++i)
        cycle();
    EXPECT_EQ(CountGuiResources().gdi, before.gdi);
    EXPECT_EQ(CountGuiResources().user, before.user);
}

} // namespace
} // namespace Sarnic::Test
