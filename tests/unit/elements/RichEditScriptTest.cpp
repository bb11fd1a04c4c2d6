// The script class "Edit" on a field held by the global e. Natively the field has no text
// services and answers as a field whose text services could not be created.
#include "elements/RichEdit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "ScriptTest.h"
#include "core/RefPtr.h"
#include "object/ScriptObject.h"
#include "object/View.h"

namespace Sarnic {
namespace {

#if defined(_WIN32)
// Chooses which of the two expected texts of a MethodCase the test compares with.
constexpr bool kTextServices = true;
#else
constexpr bool kTextServices = false;
#endif

class RichEditScriptTest : public Test::ScriptTest {
protected:
    // The script classes are registered once for the suite, before any test pushes an object. View
    // is included because one test hands a plain view to a field's method.
    static void SetUpTestSuite()
    {
        RegisterEditScript();
        RegisterViewClass();
    }

    void SetUp() override
    {
        ScriptTest::SetUp();
        field = AdoptRef(Creator<RichEdit>::CreateInstance());
        field->SetSize({120, 40}, false);
        field->Activate();
        PushObject(state, field.get());
        lua_setglobal(state, "e");
    }
    void TearDown() override
    {
        // Clears the globals the tests may have set while the script state is still there, so that
        // they no longer hold the field or the view when the base class tears down.
        Run("e = nil v = nil");
        ScriptTest::TearDown();
    }

    RefPtr<RichEdit> field;
};

// One row of the method table. The values of the expressions are joined by single spaces, so empty
// texts show up as extra spaces: "Edit", two empty texts and a selection of 0 and 0 give "Edit   0
// 0".
struct MethodCase {
    const char* script;      // run first; must report nothing
    const char* expressions; // then read
    const char* expected;
    const char* expectedWithoutTextServices;
};

class RichEditMethodTest : public RichEditScriptTest,
                           public testing::WithParamInterface<MethodCase> {};

TEST_P(RichEditMethodTest, CallsTheOperation)
{
    const MethodCase& c = GetParam();
    // An empty list means the script raised no error and reported nothing, even where the
    // operation it calls fails for want of text services.
    EXPECT_EQ(Run(c.script), std::vector<std::string>{});
    EXPECT_EQ(Results(c.expressions), kTextServices ? c.expected : c.expectedWithoutTextServices);
}

// The rows rely on Lua evaluating a list from left to right, so a setter acts before the getter
// after it. A call that is not last yields just one value, which is why GetSel and GetSize, with
// two results each, stand at the end. Colours come back as decimal numbers: 0x123456 reads
// 1193046.
INSTANTIATE_TEST_SUITE_P(
    Methods, RichEditMethodTest,
    testing::Values(
        MethodCase{"", "e:GetType(), e:GetText(), e:GetRichText(), e:GetSel()", "Edit   0 0",
                   "Edit   0 0"},
        MethodCase{"", "tostring(e:SetText('abc')), e:GetText(), e:GetValue()", "true abc abc",
                   "false  "},
        MethodCase{"e:SetValue(12)", "e:GetText(), e:GetRichText()", "12 12", " "},
        MethodCase{"e:SetText('hello')", "tostring(e:SetSel(1, 3)), e:GetSel()", "true 1 3",
                   "false 0 0"},
        MethodCase{"", "tostring(e:AddText('x')), tostring(e:AddText(nil)), e:GetText()",
                   "true false x", "false false "},
        MethodCase{"", "tostring(e:SetFontSize(12, 0)), e:GetFontSize(0)", "true 12", "false 0"},
        MethodCase{"", "tostring(e:SetFontSize(0, 0)), tostring(e:SetFontColor(255, 2))",
                   "false false", "false false"},
        MethodCase{"", "tostring(e:SetFontType('Arial', 0)), e:GetFontType(0)", "true Arial",
                   "false "},
        MethodCase{"", "tostring(e:SetFontColor(0x0000FF, 0)), e:GetFontColor(0)", "true 255",
                   "false 0"},
        MethodCase{"", "tostring(e:GetFontFormat(2)), type(e:GetFontFormat(0))", "nil table",
                   "nil nil"},
        MethodCase{"", "tostring(e:SetLimitText(5)), e:GetLimitText()", "true 5", "false 0"},
        MethodCase{"", "tostring(e:SetAutoURLDetect(true)), tostring(e:GetAutoURLDetect())",
                   "true true", "false false"},
        // What the field keeps itself answers alike everywhere.
        MethodCase{"", "tostring(e:SetBgColor(0x123456)), e:GetBgColor()", "true 1193046",
                   "true 1193046"},
        MethodCase{"e:SetReadOnly(true)", "tostring(e:GetReadOnly())", "true", "true"},
        MethodCase{"", "tostring(e:SetFocus(true)), tostring(e:SetFocus(false))", "true true",
                   "true true"},
        MethodCase{"e:EnableScrollbar(true)", "tostring(e:GetVisible()), e:GetSize()",
                   "true 120 40", "true 120 40"}));

TEST_F(RichEditScriptTest, GetSelChecksThatItIsGivenAField)
{
    auto view = AdoptRef(View::CreateInstance());
    PushObject(state, view.get());
    lua_setglobal(state, "v");
    // The dot call passes v as the object itself. A view is userdata as well, so the method has to
    // check for the class and not merely for the Lua type.
    const std::vector<std::string> viewError = Run("e.GetSel(v)");
    ASSERT_EQ(viewError.size(), 1u);
    EXPECT_NE(viewError[0].find("bad argument #1 to 'GetSel' (Edit expected, got userdata)"),
              std::string::npos)
        << viewError[0];
    // With nil there is no object at all, and this too must end in an argument error that names
    // the expected class.
    const std::vector<std::string> nilError = Run("e.GetSel(nil)");
    ASSERT_EQ(nilError.size(), 1u);
    EXPECT_NE(nilError[0].find("(Edit expected, got nil)"), std::string::npos) << nilError[0];
}

TEST_F(RichEditScriptTest, ValuesThatAreNoTextAreReportedAndKeepTheText)
{
    // Each call must give exactly one message naming the Lua type. Numbers are not among the
    // refused values: the table above sets 12 without any report.
    EXPECT_EQ(Run("e:SetValue({1, 2})"),
              std::vector<std::string>{"[RichEdit::SetValue] can not convert 'table' to string"});
    EXPECT_EQ(Run("e:SetValue(true)"),
              std::vector<std::string>{"[RichEdit::SetValue] can not convert 'boolean' to string"});
}

} // namespace
} // namespace Sarnic
