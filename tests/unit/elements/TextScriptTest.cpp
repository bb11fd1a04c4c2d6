#include "elements/Text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "References.h"
#include "ScriptTest.h"
#include "VisualTestObjects.h"
#include "object/ScriptObject.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::EventLog;

// The script class "Text" on a text held by the global t.
class TextScriptTest : public Test::ScriptTest {
protected:
    static void SetUpTestSuite() { RegisterTextScript(); }

    void SetUp() override
    {
        ScriptTest::SetUp();
        text = MakeRef<Text>();
        text->SetSize({30, 10}, false);
        PushObject(state, text.get());
        lua_setglobal(state, "t");
    }
    void TearDown() override
    {
        Run("t = nil");
        text.Reset();
        ScriptTest::TearDown();
    }

    RefPtr<Text> text;
};

struct MethodCase {
    const char* script;      // run first; must report nothing
    const char* expressions; // then read
    const char* expected;
};

class TextMethodTest : public TextScriptTest, public testing::WithParamInterface<MethodCase> {};

TEST_P(TextMethodTest, CallsTheOperation)
{
    EXPECT_EQ(Run(GetParam().script), std::vector<std::string>{});
    EXPECT_EQ(Results(GetParam().expressions), GetParam().expected);
}

// Results joins the values with single spaces, so the two empty strings between "Text" and 0 in
// the first case leave three spaces in a row. The default colour 0xFF000000 reads as -16777216
// because its top bit is the sign; 0x7F00FF00 has that bit clear and stays positive.
INSTANTIATE_TEST_SUITE_P(
    Methods, TextMethodTest,
    testing::Values(
        MethodCase{"", "t:GetType(), t:GetValue(), t:GetFont(), t:GetAlign()", "Text   0"},
        MethodCase{"t:SetValue('hello')", "t:GetValue()", "hello"},
        MethodCase{"t:SetValue(12)", "t:GetValue()", "12"},
        MethodCase{"t:SetValue(2.5)", "t:GetValue()", "2.5"},
        MethodCase{"t:SetFont('title')", "t:GetFont()", "title"},
        // Colours cross as signed 32-bit integers: opaque ones arrive negative.
        MethodCase{"", "t:GetColor()", "-16777216"},
        MethodCase{"t:SetColor(0x7F00FF00)", "t:GetColor()", "2130771712"},
        MethodCase{"t:SetColor(-16776961)", "t:GetColor()", "-16776961"},
        MethodCase{"t:SetAlign(0x8025)", "t:GetAlign()", "32805"},
        // The methods of every visual object come with the class.
        MethodCase{"", "tostring(t:GetTransparent()), t:GetSize()", "true 30 10"},
        MethodCase{"t:SetTransparent(false)", "tostring(t:GetTransparent())", "false"}));

// 0xFF0000FF is 4278190335, above the signed 32-bit maximum. It is stored bit for bit and comes
// back as 4278190335 - 2^32 = -16776961.
TEST_F(TextScriptTest, ColourGetterAndSetterRoundTripEveryBit)
{
    Run("t:SetColor(0xFF0000FF)");
    EXPECT_EQ(text->GetColor().Value(), 0xFF0000FFu);
    EXPECT_TRUE(Eval("t:GetColor() == -16776961").ToBoolean());
}

TEST_F(TextScriptTest, ValuesThatAreNoTextAreReportedAndKeepTheText)
{
    Run("t:SetValue('kept')");
    // Attached only after 'kept' is set, so that the first, accepted change is not in the log and
    // an empty log proves that the refused values caused no redraw.
    EventLog log(*text);
    EXPECT_EQ(Run("t:SetValue({1, 2})"),
              std::vector<std::string>{"[string \"t:SetValue({1, 2})\"]:1: "
                                       "[Text:SetValue]:can not convert 'table' to 'string'"});
    EXPECT_EQ(Run("t:SetValue(true)"),
              std::vector<std::string>{"[string \"t:SetValue(true)\"]:1: "
                                       "[Text:SetValue]:can not convert 'boolean' to 'string'"});
    // A missing argument is treated as nil, and a function, as in the next call, is reported as
    // 'object'.
    EXPECT_EQ(Run("t:SetValue()"),
              std::vector<std::string>{"[string \"t:SetValue()\"]:1: "
                                       "[Text:SetValue]:can not convert 'nil' to 'string'"});
    EXPECT_EQ(Run("t:SetValue(print)"),
              std::vector<std::string>{"[string \"t:SetValue(print)\"]:1: "
                                       "[Text:SetValue]:can not convert 'object' to 'string'"});
    EXPECT_EQ(text->GetText(), "kept");
    EXPECT_EQ(log.Take(), "");
}

TEST_F(TextScriptTest, FontColourAndAlignWaitForUpdate)
{
    EventLog log(*text);
    Run("t:SetFont('x') t:SetColor(1) t:SetAlign(1)");
    EXPECT_EQ(log.Take(), "");
    // The single rectangle covers the whole text, and the three setters before it are answered by
    // this one redraw.
    Run("t:Update()");
    EXPECT_EQ(log.Take(), "inv 0,0,30,10;");
}

TEST_F(TextScriptTest, ValueHandlersConvertBothWays)
{
    // What OnSetValue returns is stored in place of the argument, so even a boolean, refused
    // without a handler, gets through as text. OnGetValue receives the stored "<true>" and answers
    // its length, 6.
    Run("t:SetEvent('OnSetValue', function(self, v) return '<' .. tostring(v) .. '>' end)"
        "t:SetEvent('OnGetValue', function(self, v) return #v end)");
    Run("t:SetValue(true)");
    EXPECT_EQ(text->GetText(), "<true>");
    EXPECT_EQ(Results("t:GetValue()"), "6");
}

TEST_F(TextScriptTest, AnOnSetValueHandlerThatAnswersNothingIsReported)
{
    // The conversion check applies to the handler's answer, not to the argument: 'lost' is a valid
    // string, but the handler returns nothing, which counts as nil.
    Run("t:SetValue('kept') t:SetEvent('OnSetValue', function() end)");
    EXPECT_EQ(Run("t:SetValue('lost')"),
              std::vector<std::string>{"[string \"t:SetValue('lost')\"]:1: "
                                       "[Text:SetValue]:can not convert 'nil' to 'string'"});
    EXPECT_EQ(text->GetText(), "kept");
}

TEST_F(TextScriptTest, WrongArgumentsRaiseScriptErrors)
{
    // The last two scripts use a dot instead of a colon, so no text is passed as self. Each script
    // must report exactly one message, and none may change the text they share.
    for (const char* script : {"t:SetFont()", "t:SetColor('red')", "t:SetAlign({})",
                               "t.SetValue('x')", "t.GetValue()"}) {
        const std::vector<std::string> messages = Run(script);
        EXPECT_EQ(messages.size(), 1u) << script;
    }
    EXPECT_EQ(text->GetText(), "");
}

} // namespace
} // namespace Sarnic
