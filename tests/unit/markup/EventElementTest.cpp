#include "markup/EventElement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "MarkupText.h"
#include "ScriptTest.h"
#include "object/ScriptObject.h"
#include "object/UIObjectBinder.h"
#include "script/Registration.h"

namespace Sarnic {
namespace {

using Test::EventLog;
using Test::ReadObject;
using Test::TestObject;

// A visual object built from markup, clicked as the window container clicks: its "OnClick"
// handler runs with the object and the button.
class MarkupClickTest : public Test::ScriptTest {
public:
    using ScriptTest::Run;

protected:
    void SetUp() override
    {
        // The base comes first because the registration needs its script engine. Without the
        // registration, handlers could not call o:GetID().
        ScriptTest::SetUp();
        RegisterScriptClass(TestObject::TypeName, &UIObject::RegisterMethods);
    }
    void TearDown() override
    {
        // The globals may still refer to the test's objects, and clearing them needs the engine
        // that the base tears down next.
        Run("ui = nil; got = nil; obj = nil");
        ScriptTest::TearDown();
    }

    static void Click(UIObject& o, unsigned button)
    {
        bool handled = false;
        o.DispatchClick({2, 3}, button, handled);
    }
    std::string Got() { return Eval("got").ToString("<none>"); }
};

TEST_F(MarkupClickTest, HandlerBoundByNameRunsOnceItExists)
{
    ReadObject read("<TestObject id=\"ok\"><Event><OnClick value=\"ui.onClick\"/></Event>"
                    "</TestObject>");
    Click(*read.object, 1); // ui.onClick is defined later: nothing runs; said once
    EXPECT_EQ(Got(), "<none>");
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"markup:1: the OnClick handler "
                                                       "\"ui.onClick\" does not name a function"});
    // The messages were taken after the first click, so an empty capture here shows that the same
    // failure is not reported again.
    Click(*read.object, 1);
    EXPECT_TRUE(capture.Take().empty());
    // The name is looked up at the click and not when the markup is read, so a function defined
    // only now is called by the next click.
    Run("ui = {} function ui.onClick(o, b) got = o:GetID() .. ' ' .. b end");
    Click(*read.object, 1);
    EXPECT_EQ(Got(), "ok 1");
}

TEST_F(MarkupClickTest, HandlerBoundByCodeReadsItsArguments)
{
    // Inline code runs as a chunk that gets its arguments through "...": first the object, then
    // the button. A click with button 2 therefore leaves "ok 2".
    ReadObject read("<TestObject id=\"ok\"><Event><OnClick>local o, b = ...\n"
                    "got = o:GetID() .. ' ' .. b</OnClick></Event></TestObject>");
    Click(*read.object, 2);
    EXPECT_EQ(Got(), "ok 2");
}

TEST_F(MarkupClickTest, SetEventReplacesTheMarkupBindingAndNilRemovesIt)
{
    ReadObject read("<TestObject id=\"ok\"><Event><OnClick>got = 'markup'</OnClick></Event>"
                    "</TestObject>");
    PushObject(state, read.object.get());
    lua_setglobal(state, "obj");
    Run("obj:SetEvent('OnClick', function(o, b) got = 'script ' .. o:GetID() .. ' ' .. b end)");
    Click(*read.object, 1);
    EXPECT_EQ(Got(), "script ok 1");
    Run("got = nil obj:SetEvent('OnClick', nil)");
    Click(*read.object, 1);
    EXPECT_EQ(Got(), "<none>");
    EXPECT_FALSE(read.object->PeekBinder()->HasHandler("OnClick"));
}

TEST_F(MarkupClickTest, AFailingHandlerWritesOneMessageAndDispatchGoesOn)
{
    ReadObject read("<TestObject><Event><OnClick>error('bad click')</OnClick>"
                    "<OnMouseUp>got = 'up'</OnMouseUp></Event></TestObject>");
    {
        EventLog log(*read.object); // a handler attached after the markup's, as a controller
        bool handled = false;
        read.object->DispatchMouseUp({0, 0}, 1, 0, handled);
        Click(*read.object, 1);
        // The click is logged although the markup's handler before it raised an error, so a
        // failing handler does not stop the later ones.
        EXPECT_EQ(log.Take(), "up 0,0 1 0;click 1;");
    }
    const std::vector<std::string> messages = capture.Take();
    // Stops the test on a wrong count, since the next line reads the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("bad click"), std::string::npos);
    EXPECT_EQ(Got(), "up");
}

TEST_F(MarkupClickTest, BlankHandlerTextBindsNothingThatRuns)
{
    ReadObject read("<TestObject><Event><OnClick>   </OnClick></Event></TestObject>");
    // Blank text still counts as a handler in the binder. Running it does nothing and reports
    // nothing.
    EXPECT_TRUE(read.object->PeekBinder()->HasHandler("OnClick"));
    Click(*read.object, 1);
    EXPECT_TRUE(capture.Take().empty());
}

} // namespace
} // namespace Sarnic
