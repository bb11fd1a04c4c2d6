// Controller methods in scripts: on the controller, on its view through the view's
// "__index", and how a method answers a self that is no controller of its class.
#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "ScriptTest.h"
#include "object/ScriptObject.h"

namespace Sarnic::Test {
namespace {

class ControllerScriptTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        PrepareControllers();
        SetGlobal("tv", testView.get());
        SetGlobal("wv", windowView.get());
        SetGlobal("plain", plainView.get());
    }

    void TearDown() override
    {
        Run("tv, wv, plain, tc, wc = nil");
        ScriptTest::TearDown();
    }

    void SetGlobal(const char* name, Object* object)
    {
        PushObject(state, object);
        lua_setglobal(state, name);
    }

    WindowController* Window() const { return windowView.ControllerAs<WindowController>(); }

    MarkupView testView{"<View><Controller type='TestControl'/></View>"};
    MarkupView windowView{"<View><Controller type='Window' caption='Start'/></View>"};
    MarkupView plainView{"<View/>"};
};

TEST_F(ControllerScriptTest, ControllerMethodsWorkOnTheControllerAndThroughItsView)
{
    EXPECT_TRUE(Run("tc = tv:GetController(); wc = wv:GetController()").empty());
    EXPECT_TRUE(Eval("tv:Poke()").ToBoolean());
    EXPECT_TRUE(Eval("tc:Poke()").ToBoolean());
    EXPECT_EQ(Eval("tc:GetType()").ToString(), "TestControl");
    EXPECT_EQ(Eval("wc:GetType()").ToString(), "Window");
    // The view's own class comes first: "GetType" of the view is the view's.
    EXPECT_EQ(Eval("wv:GetType()").ToString(), "View");
    EXPECT_TRUE(Eval("plain.Poke == nil and tv.ShowWindow == nil").ToBoolean());
}

TEST_F(ControllerScriptTest, AMethodOfAnotherClassResolvesNothing)
{
    Run("tc = tv:GetController(); wc = wv:GetController()");
    // "Poke" called with a window view, a window controller, a plain view and values.
    EXPECT_FALSE(
        Eval("tc.Poke(wv) or tc.Poke(wc) or tc.Poke(plain) or tc.Poke(42) or tc.Poke()")
            .ToBoolean());
    // "Window" methods on anything that is no window do nothing and answer nothing.
    for (const char* call : {"wc.IsTopMost(tv)", "wc.ShowWindow(plain)", "wc.SetCaption(tc, 'x')",
                             "wc.CloseWindow('text')", "wc.SetTopMost()"})
        EXPECT_EQ(Eval(std::string("select('#', ") + call + ")").ToInteger(), 0) << call;
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(ControllerScriptTest, SetCaptionTakesTextsAndNumbersAndIgnoresNil)
{
    EXPECT_TRUE(Run("wv:SetCaption('Fen\xC3\xAAtre')").empty());
    EXPECT_EQ(Window()->GetCaption(), "Fen\xC3\xAAtre");
    Run("wv:SetCaption(nil); wv:SetCaption()");
    EXPECT_EQ(Window()->GetCaption(), "Fen\xC3\xAAtre");
    Run("wv:GetController():SetCaption(12)");
    EXPECT_EQ(Window()->GetCaption(), "12");
    const auto messages = Run("wv:SetCaption({})");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("string expected"), std::string::npos) << messages[0];
    EXPECT_EQ(Window()->GetCaption(), "12");
}

TEST_F(ControllerScriptTest, WithoutAWindowTheWindowMethodsDoNothing)
{
    EXPECT_FALSE(Eval("wv:IsTopMost()").ToBoolean());
    EXPECT_TRUE(Eval("select('#', wv:IsTopMost()) == 1").ToBoolean());
    EXPECT_TRUE(Run("wv:HideWindow(); wv:CloseWindow(); wv:SetForegroundWindow(); "
                    "wv:SetTopMost(true)")
                    .empty());
    EXPECT_EQ(Window()->GetContainer(false), nullptr);
}

} // namespace
} // namespace Sarnic::Test
