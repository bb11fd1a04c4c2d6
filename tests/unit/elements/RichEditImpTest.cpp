// The field as far as it needs no text services: the answers of the failure path, the
// properties it keeps itself, its value, its focus and the input-focus registry.
#include "References.h"
#include "elements/RichEditImp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "VisualTestObjects.h"
#include "core/RefPtr.h"
#include "elements/InputFocus.h"
#include "elements/ScrollBar.h"
#include "object/RootViewMgr.h"
#include "object/RootWindow.h"
#include "object/View.h"

namespace Sarnic {
namespace {

using Test::References;
using Test::DebugCapture;
using Test::EventLog;

// A field without text services (what every field is natively), logging what reaches the
// parts the text services would take.
class BareField : public RichEditImp {
public:
    // AdoptRef takes over the reference the new object starts with, so the caller holds the only
    // one. The reference count checked after a deletion further down depends on this.
    static RefPtr<BareField> Make() { return AdoptRef(new BareField); }

    std::string log;

    // Logs the text and then lets the real field answer, so tests see both that a value arrived
    // here and what the failure path returns.
    bool SetText(const char* text) override
    {
        log += std::string("text ") + text + ";";
        return RichEditImp::SetText(text);
    }
    // Logs the message number and wParam and stops there: the base class never sees the input, and
    // the handled flag keeps the value the caller gave it.
    bool HandleInput(uint32_t message, uintptr_t wParam, intptr_t, bool&) override
    {
        log += "input " + std::to_string(message) + " " + std::to_string(wParam) + ";";
        return true;
    }

protected:
    // Stands in for passing the focus change on to the text services, so the log shows each change
    // the field would have told them.
    void TellFocus(bool focus) override { log += focus ? "focus;" : "blur;"; }
};

TEST(RichEditImpTest, TextOperationsAnswerFalseZeroOrEmpty)
{
    auto field = BareField::Make();
    // 7 and 9 are values GetSel would not produce by chance; finding them unchanged below proves
    // that a failing call leaves its output arguments alone.
    int32_t start = 7;
    int32_t end = 9;
    FontFormat format;
    SNData table;
    EXPECT_FALSE(field->Draw(nullptr, SNRect(0, 0, 10, 10), 255));
    EXPECT_FALSE(field->SetText("a"));
    EXPECT_FALSE(field->AddText("a", nullptr));
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(field->GetRichText(), "");
    EXPECT_FALSE(field->SetSel(0, 1));
    EXPECT_FALSE(field->GetSel(start, end));
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 9);
    EXPECT_FALSE(field->SetFontSize(12, RichEdit::kDefaultFormat));
    EXPECT_EQ(field->GetFontSize(RichEdit::kDefaultFormat), 0);
    EXPECT_FALSE(field->SetFontColor(0xFF, RichEdit::kSelectionFormat));
    EXPECT_EQ(field->GetFontColor(RichEdit::kSelectionFormat), 0u);
    EXPECT_FALSE(field->SetFontType("Arial", RichEdit::kDefaultFormat));
    EXPECT_EQ(field->GetFontType(RichEdit::kDefaultFormat), "");
    EXPECT_FALSE(field->SetFontEffect(1, RichEdit::kDefaultFormat));
    EXPECT_EQ(field->GetFontEffect(RichEdit::kDefaultFormat), 0u);
    EXPECT_FALSE(field->GetFontFormat(table, RichEdit::kDefaultFormat));
    // The failed read must not leave an empty table behind, as a caller could take that for a
    // format.
    EXPECT_TRUE(table.IsNil());
    EXPECT_FALSE(field->ReadFontFormat(format, RichEdit::kDefaultFormat));
    EXPECT_FALSE(field->SetFontFormat(SNData::MakeTable(), RichEdit::kSelectionFormat));
    EXPECT_FALSE(field->ApplyFontFormat(format, RichEdit::kSelectionFormat));
    EXPECT_FALSE(field->SetLimitText(10));
    EXPECT_EQ(field->GetLimitText(), 0);
    EXPECT_FALSE(field->SetAutoURLDetect(true));
    EXPECT_FALSE(field->GetAutoURLDetect());
    // The setter is called for its lack of effect: without text services the field still answers
    // that it is not plain text.
    field->SetPlainText(true);
    EXPECT_FALSE(field->IsPlainText());
    // Activating succeeds all the same, so the missing text services do not count as a failure of
    // the element itself.
    EXPECT_TRUE(field->Activate());
}

TEST(RichEditImpTest, KeepsItsOwnPropertiesWithoutTextServices)
{
    auto field = BareField::Make();
    // The default is opaque white. A colour is kept exactly as given, so 0x123456 comes back with
    // no alpha added.
    EXPECT_EQ(field->GetBgColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(field->SetBgColor(0x123456));
    EXPECT_EQ(field->GetBgColor(), 0x123456u);

    // The styles change, but nothing took the change.
    EXPECT_FALSE(field->SetReadOnly(true));
    EXPECT_TRUE(field->GetReadOnly());
    EXPECT_FALSE(field->SetMultiline(true));
    // The two styles are separate bits: setting multiline keeps the read-only bit, although both
    // setters answered false.
    EXPECT_EQ(field->GetStyle(), RichEditImp::kStyleReadOnly | RichEditImp::kStyleMultiline);
    field->SetReadOnly(false);
    EXPECT_FALSE(field->GetReadOnly());

    // The bar exists from the start and is merely hidden; enabling and disabling switch its
    // visibility.
    ScrollBar* bar = field->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetVisible());
    field->EnableScrollbar(true);
    EXPECT_TRUE(bar->GetVisible());
    EXPECT_TRUE(field->IsScrollbarEnabled());
    field->EnableScrollbar(false);
    EXPECT_FALSE(bar->GetVisible());
}

TEST(RichEditImpTest, SetValueTakesTextsAndNumbersAndReportsTheRest)
{
    auto field = BareField::Make();
    DebugCapture capture;
    // The number is turned into the text "5" before SetText gets it, as the log below shows.
    field->SetValue(SNData(5));
    field->SetValue(SNData("abc"));
    EXPECT_EQ(field->log, "text 5;text abc;");
    EXPECT_TRUE(capture.Take().empty());
    // Neither value reaches SetText: the log stays as it was, so a nil does not clear the field
    // but is reported like a table.
    field->SetValue(SNData::MakeTable());
    field->SetValue(SNData());
    EXPECT_EQ(field->log, "text 5;text abc;");
    EXPECT_EQ(capture.Take(), (std::vector<std::string>{
                                  "[RichEdit::SetValue] can not convert 'table' to string",
                                  "[RichEdit::SetValue] can not convert 'nil' to string"}));
}

TEST(RichEditImpTest, AViewCollectsTheFieldsTextAsItsValue)
{
    auto view = AdoptRef(View::CreateInstance());
    auto field = BareField::Make();
    field->SetID("a");
    view->AddChild(field.get());
    SNData value;
    view->GetValue(value);
    // The view files the value under the field's ID. A field with no text still gives an empty
    // string there, not nil.
    EXPECT_TRUE(value.Find("a").IsString());
    EXPECT_EQ(value.Find("a").ToString(), "");
}

TEST(RichEditImpTest, APressOfAnyButtonFocusesAndTheFieldsEventsFollow)
{
    auto field = BareField::Make();
    field->SetSize({40, 20}, false);
    EventLog events(*field);
    bool handled = false;
    // The right button is used because a left press alone would not show that any button focuses.
    // The event log writes this press as position 3,4, then button 2 and the 0 passed after it.
    field->DispatchMouseDown({3, 4}, UIObject::kRightButton, 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->log, "focus;");
    EXPECT_EQ(events.Take(), "down 3,4 2 0;");
    field->DispatchClick({3, 4}, UIObject::kLeftButton, handled);
    EXPECT_EQ(events.Take(), "click 1;");
}

// Fields in a root view that a (stand-in) window container shows.
class RichEditFocusTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = AdoptRef(View::CreateInstance());
        RootViewMgr::Instance().Register(root.get(), container);
        for (auto& field : fields) {
            field = BareField::Make();
            root->AddChild(field.get());
        }
    }
    void TearDown() override
    {
        // The focus registry is reached through static calls and outlives the fixture, while the
        // window is a member of it. Focus and root are therefore withdrawn here, before the
        // members are destroyed.
        InputFocus::SetFocusObject(container, nullptr);
        RootViewMgr::Instance().Unregister(root.get());
    }

    // Sends a character the way the window would, through the registry and not to a field. Message
    // 0x102 appears in the field logs as 258, and 'a' as 97.
    bool Type(char c)
    {
        bool handled = true;
        return InputFocus::DispatchInput(container, 0x102 /* WM_CHAR */, c, 0, handled);
    }

    // The registry only compares windows; none needs to exist.
    struct StandInWindow : RootWindow {
        void* GetNativeHandle() const override { return nullptr; }
    } window;
    RootWindow* container = &window;
    RefPtr<View> root;
    RefPtr<BareField> fields[2];
};

TEST_F(RichEditFocusTest, TheFocusedFieldGetsTheWindowsKeys)
{
    fields[0]->SetFocus(true);
    EXPECT_EQ(InputFocus::GetFocusObject(container), fields[0].get());
    Type('a');
    // Focusing the second field is enough to blur the first; the test never calls SetFocus(false)
    // on it.
    fields[1]->SetFocus(true);
    Type('b');
    EXPECT_EQ(fields[0]->log, "focus;input 258 97;blur;");
    EXPECT_EQ(fields[1]->log, "focus;input 258 98;");
    EXPECT_FALSE(fields[0]->IsFocused());
}

TEST_F(RichEditFocusTest, AFieldWithoutTheFocusGivingItUpLeavesTheOtherFocused)
{
    fields[0]->SetFocus(true);
    // Only the focused field can clear the registry entry, so this call must change nothing, while
    // the same call on fields[0] below empties it.
    fields[1]->SetFocus(false);
    EXPECT_EQ(InputFocus::GetFocusObject(container), fields[0].get());
    EXPECT_TRUE(fields[0]->IsFocused());
    fields[0]->SetFocus(false);
    EXPECT_EQ(InputFocus::GetFocusObject(container), nullptr);
}

TEST_F(RichEditFocusTest, AFocusedFieldDeletedFromItsViewIsForgottenAtTheNextKey)
{
    fields[0]->SetFocus(true);
    root->DeleteChild(fields[0].get());
    EXPECT_TRUE(Type('x'));
    EXPECT_EQ(fields[0]->log, "focus;blur;");
    EXPECT_FALSE(fields[0]->IsFocused());
    EXPECT_EQ(InputFocus::GetFocusObject(container), nullptr);
    // Only the test's reference is left.
    EXPECT_EQ(References(*fields[0]), 1);
}

TEST_F(RichEditFocusTest, AFieldWhoseRootNoWindowShowsTakesTheFocusButNoKeys)
{
    // This field has no parent, so no container can be found for it. It notes its own focus, and
    // the registry entry for the window stays empty.
    auto alone = BareField::Make();
    EXPECT_TRUE(alone->SetFocus(true));
    EXPECT_TRUE(alone->IsFocused());
    EXPECT_EQ(alone->log, "focus;");
    EXPECT_EQ(InputFocus::GetFocusObject(container), nullptr);
}

#if !defined(_WIN32)
TEST(RichEditImpTest, WithoutTextServicesEveryFieldTakesTheFailurePath)
{
    // Creates the field through the public factory instead of BareField, to show that ordinary
    // callers get the same failure path on this platform.
    RichEdit* created = Creator<RichEdit>::CreateInstance();
    auto field = AdoptRef(created);
    EXPECT_TRUE(field->CheckType(RichEdit::TypeName));
    field->SetRect(SNRect(5, 5, 60, 25), false);
    EXPECT_EQ(field->GetRect(), SNRect(5, 5, 60, 25));
    EXPECT_TRUE(field->Activate());
    // The area is the field's own size at the origin: 60 - 5 = 55 wide and 25 - 5 = 20 high.
    EXPECT_FALSE(field->Draw(nullptr, SNRect(0, 0, 55, 20), 255));
    EXPECT_FALSE(field->SetText("x"));
    EXPECT_EQ(field->GetText(), "");
}
#endif

} // namespace
} // namespace Sarnic
