#include "object/UIObjectBinder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "References.h"
#include "ScriptTest.h"
#include "VisualTestObjects.h"
#include "object/ScriptObject.h"
#include "script/Event.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::EventLog;
using Test::TestObject;

class UIObjectBinderTest : public Test::ScriptTest {
public:
    using ScriptTest::Run;

    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterScriptClass(TestObject::TypeName, &UIObject::RegisterMethods);
        object = MakeRef<TestObject>();
        object->SetID("target");
        SetGlobalObject("obj", object.get());
    }

    void TearDown() override
    {
        Run("obj = nil; got = nil; f = nil; g = nil");
        object.Reset();
        ScriptTest::TearDown();
    }

    void SetGlobalObject(const char* name, UIObject* o)
    {
        PushObject(state, o);
        lua_setglobal(state, name);
    }

    // The default left button reaches a handler as 1, the right one as 2.
    void Click(unsigned button = UIObject::kLeftButton)
    {
        bool handled = false;
        object->DispatchClick({0, 0}, button, handled);
    }

    std::string Got() { return Eval("got").ToString("<none>"); }

    UIObjectBinder& binder() { return *object->GetBinder(); }

    RefPtr<TestObject> object;
};

// Each way of binding, with the handler's record of its arguments in the global got.
struct BindingCase {
    const char* name;
    // A plain function pointer: the lambdas below capture nothing and reach the fixture through
    // the argument, hence its public members.
    void (*bind)(UIObjectBinderTest& test);
};

class ClickBindingTest : public UIObjectBinderTest,
                         public testing::WithParamInterface<BindingCase> {};

TEST_P(ClickBindingTest, AClickCallsTheHandlerWithTheObjectAndTheButton)
{
    // Binding happens in the test body because the object and its script global exist only after
    // SetUp.
    GetParam().bind(*this);
    EXPECT_TRUE(binder().HasHandler("OnClick"));
    Click(UIObject::kRightButton);
    EXPECT_EQ(Got(), "target 2");
    EXPECT_TRUE(capture.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, ClickBindingTest,
    testing::Values(
        BindingCase{"ByName",
                    [](UIObjectBinderTest& t) {
                        t.Run(
                            "handlers = {} function handlers.click(o, b) got = o:GetID() .. "
                            "' ' .. b end");
                        t.binder().BindFunction(
                            "OnClick", "handlers.click");
                    }},
        BindingCase{"ByCode",
                    [](UIObjectBinderTest& t) {
                        // The text is run as a chunk without named parameters, so it takes the
                        // object and the button from the varargs.
                        t.binder().BindCode(
                            "OnClick", "local o, b = ... got = o:GetID() .. ' ' .. b");
                    }},
        BindingCase{"ByFunctionValue",
                    [](UIObjectBinderTest& t) {
                        t.Run(
                            "obj:SetEvent('OnClick', function(o, b) got = o:GetID() .. ' ' "
                            ".. b end)");
                    }}),
    [](const testing::TestParamInfo<BindingCase>& info) { return info.param.name; });

TEST_F(UIObjectBinderTest, NamesAreLookedUpAtEveryClick)
{
    // Binding a name succeeds without looking it up, so a handler may be bound before the script
    // that defines it has run.
    binder().BindFunction("OnClick", "late.f");
    Click(); // late.f does not exist yet: nothing runs; said once, at the first click
    EXPECT_EQ(Got(), "<none>");
    EXPECT_EQ(capture.Take(),
              std::vector<std::string>{"the OnClick handler \"late.f\" does not name a function"});
    Click();
    EXPECT_TRUE(capture.Take().empty());
    // Defining the function is enough; the existing binding finds it at the next click without
    // being bound again.
    Run("late = {} function late.f(o, b) got = 'first ' .. b end");
    Click();
    EXPECT_EQ(Got(), "first 1");
    Run("function late.f(o, b) got = 'second' end");
    Click();
    EXPECT_EQ(Got(), "second");
    // The name now resolves, but to a number, which gives a different message from a name that
    // leads nowhere.
    Run("late = { f = 5 }");
    Click();
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"f is not a function."});
    Run("late = nil");
}

TEST_F(UIObjectBinderTest, ANameHoldingANumberIsOneMessageAtThePlaceOfTheBinding)
{
    binder().BindFunction("OnClick", "late.f");
    // The place is attached to an event already bound and then prefixes the messages of that
    // binding.
    binder().SetBindingPlace("OnClick", "views/main.xml:3");
    Run("late = { f = 5 }");
    Click();
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"views/main.xml:3: f is not a function."});
    // The wrong type is reported at each click, unlike a missing name, which is reported at the
    // first click only.
    Click();
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"views/main.xml:3: f is not a function."});
    // This binding has not yet met a missing name, so that message is still due.
    Run("late = nil");
    Click();
    EXPECT_EQ(capture.Take(), std::vector<std::string>{
                                  "views/main.xml:3: the OnClick handler \"late.f\" does not "
                                  "name a function"});
}

TEST_F(UIObjectBinderTest, CodeIsCompiledAtEveryClick)
{
    binder().BindCode("OnClick", "got = (got or '') .. 'x'");
    Click();
    Click();
    EXPECT_EQ(Got(), "xx");
    // Binding text that does not compile reports nothing; the two messages counted below come from
    // the two clicks alone.
    binder().BindCode("OnClick", "this is not lua");
    Click();
    Click();
    EXPECT_EQ(capture.Take().size(), 2u); // the compile error, once per click
}

TEST_F(UIObjectBinderTest, AFailingHandlerReportsOnceAndTheNextHandlerStillRuns)
{
    binder().BindCode("OnClick", "error('boom')");
    // BindCode has already connected the binder, so the log stands behind the failing handler, and
    // its entry proves that the raise went on past the error.
    EventLog log(*object); // attached after the binder
    Click();
    const std::vector<std::string> messages = capture.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("boom"), std::string::npos);
    EXPECT_EQ(log.Take(), "click 1;");
}

TEST_F(UIObjectBinderTest, AFailingHandlerInsideAMethodEndsItsRaiseAndTheCallGoesOn)
{
    // obj:SetValue raises OnSetValue from inside the method's call, while the call holds obj.
    RegisterIntoTable(engine().ClassTableRef(TestObject::TypeName),
                      Def("SetValue", &UIObject::SetValue));
    Run("obj:SetEvent('OnSetValue', function() error('refused') end)");
    // Both statements are in one chunk: got is set only if the handler's error stops at the raise
    // and does not unwind the script that called SetValue.
    const std::vector<std::string> messages = Run("obj:SetValue(7) got = 'went on'");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("refused"), std::string::npos);
    EXPECT_EQ(Got(), "went on");
    // A raise cut short by an error must still be counted as finished.
    EXPECT_EQ(EventRaisesInProgress(), 0);
    // The call's hold on obj is gone: the live-object check sees obj destroyed at the end.
}

TEST_F(UIObjectBinderTest, RebindingReplacesAndNilUnbinds)
{
    // An event holds one script handler, whichever way it was bound: the second function replaces
    // the first, and the code bound later replaces that function, so got grows from "g" to "gc".
    Run("obj:SetEvent('OnClick', function() got = (got or '') .. 'f' end)"
        "obj:SetEvent('OnClick', function() got = (got or '') .. 'g' end)");
    Click();
    EXPECT_EQ(Got(), "g");
    binder().BindCode("OnClick", "got = got .. 'c'");
    Click();
    EXPECT_EQ(Got(), "gc");

    Run("obj:SetEvent('OnClick', nil)");
    EXPECT_FALSE(binder().HasHandler("OnClick"));
    Click();
    EXPECT_EQ(Got(), "gc");

    // not an event name: nothing changes and the script sees no error
    EXPECT_TRUE(Run("obj:SetEvent('OnKeyDown', function() end)").empty());
    EXPECT_FALSE(binder().HasHandler("OnKeyDown"));
    // The direct calls answer an unknown event name with false, where the script's SetEvent stays
    // silent.
    EXPECT_FALSE(binder().BindCode("OnKeyDown", "x = 1"));
    EXPECT_FALSE(binder().BindFunction("onclick", "f")); // names are case-sensitive
}

TEST_F(UIObjectBinderTest, BlankCodeBindsButRunsNothing)
{
    EXPECT_TRUE(binder().BindCode("OnClick", "   "));
    EXPECT_TRUE(binder().HasHandler("OnClick"));
    Click();
    EXPECT_TRUE(capture.Take().empty());
    // a tab is text: it compiles and runs (and does nothing)
    EXPECT_TRUE(binder().BindCode("OnClick", " \t "));
    Click();
    EXPECT_TRUE(capture.Take().empty());
}

TEST_F(UIObjectBinderTest, EveryEventPushesItsArguments)
{
    // Joins a handler's arguments into one line. select('#') counts nils too, the object is
    // replaced by its ID, and the rest go through tostring because table.concat takes only strings
    // and numbers. For a mouse-down at 3,4 with button 1 and flags 9, n is 5 and got becomes
    // "target 3 4 1 9".
    const char* record = "local n = select('#', ...) local t = {...} t[1] = t[1]:GetID()"
                         " for i = 2, n do t[i] = tostring(t[i]) end"
                         " got = table.concat(t, ' ', 1, n)";
    for (const char* name : {"OnMouseDown", "OnMouseUp", "OnMouseMove", "OnDblClick",
                             "OnMouseEnter", "OnMouseHover", "OnMouseLeave", "OnEvent"})
        binder().BindCode(name, record);
    bool handled = false;
    object->DispatchMouseDown({3, 4}, 1, 9, handled);
    EXPECT_EQ(Got(), "target 3 4 1 9");
    object->DispatchMouseUp({5, 6}, 2, 0, handled);
    EXPECT_EQ(Got(), "target 5 6 2 0");
    object->DispatchMouseMove({7, 8}, handled);
    EXPECT_EQ(Got(), "target 7 8");
    object->DispatchDblClick({0, 0}, 2, handled);
    EXPECT_EQ(Got(), "target 2");
    // The enter, hover and leave events all record just "target", so got is cleared before each;
    // otherwise a handler that did not run would pass on the old text.
    Run("got = nil");
    object->DispatchMouseEnter();
    EXPECT_EQ(Got(), "target");
    Run("got = nil");
    object->DispatchMouseHover();
    EXPECT_EQ(Got(), "target");
    Run("got = nil");
    object->DispatchMouseLeave();
    EXPECT_EQ(Got(), "target");
    // Custom events share the one OnEvent handler, which receives the event's name ahead of its
    // value.
    object->RaiseCustomEvent("OnSelect", SNData(2.5));
    EXPECT_EQ(Got(), "target OnSelect 2.5");
    EXPECT_TRUE(capture.Take().empty());
}

TEST_F(UIObjectBinderTest, ValueHandlersConvertBothWays)
{
    // The handler gets the incoming value and its result replaces it: 21 is stored as 42, and
    // reading that 42 back yields "got 42" in out.
    Run("obj:SetEvent('OnSetValue', function(o, v) return v * 2 end)"
        "obj:SetEvent('OnGetValue', function(o, v) return 'got ' .. v end)");
    object->SetValue(SNData(21));
    EXPECT_EQ(object->value.ToNumber(), 42);
    SNData out;
    object->GetValue(out);
    EXPECT_EQ(out.ToString(), "got 42");

    // a failing handler leaves the out value as it was; one that returns nothing gives nil
    Run("obj:SetEvent('OnSetValue', function(o, v) error('no') end)");
    object->SetValue(SNData(1));
    EXPECT_EQ(object->value.ToNumber(), 42);
    EXPECT_EQ(capture.Take().size(), 1u);
    Run("obj:SetEvent('OnSetValue', function(o, v) end)");
    object->SetValue(SNData(1));
    EXPECT_TRUE(object->value.IsNil());
    // bound to a name that does not resolve: nothing runs, the out value stays
    object->value = SNData(7);
    // The value was set to 7 just before, so a result of 7 shows that neither the incoming 1 nor
    // nil was written.
    binder().BindFunction("OnSetValue", "missing.f");
    object->SetValue(SNData(1));
    EXPECT_EQ(object->value.ToNumber(), 7);

    binder().Unbind("OnSetValue");
    object->SetValue(SNData("plain"));
    EXPECT_EQ(object->value.ToString(), "plain");
}

TEST_F(UIObjectBinderTest, AHandlerMayUnbindItselfAndRebindWhileRaised)
{
    // Two clicks give a single "a": the handler removes its own binding during the first, and the
    // second finds none.
    Run("obj:SetEvent('OnClick', function(o) got = (got or '') .. 'a' o:SetEvent('OnClick', nil) end)");
    Click();
    Click();
    EXPECT_EQ(Got(), "a");
    EXPECT_FALSE(binder().HasHandler("OnClick"));
    Run("obj:SetEvent('OnClick', function(o) got = got .. 'b'"
        " o:SetEvent('OnClick', function() got = got .. 'c' end) end)");
    Click();
    EXPECT_EQ(Got(), "ab"); // the new binding waits for the next click
    Click();
    EXPECT_EQ(Got(), "abc");
}

// Lifetimes --------------------------------------------------------------------------------

class BinderLifetimeTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterScriptClass(TestObject::TypeName, &UIObject::RegisterMethods);
        // Weak values do not keep a function alive, so weak.f turns nil after a collection unless
        // something else, here the binder, still holds the function.
        Run("weak = setmetatable({}, { __mode = 'v' })");
    }
    void TearDown() override
    {
        Run("weak = nil; held = nil");
        ScriptTest::TearDown();
    }
    bool HandlerAlive()
    {
        // Two cycles: a function freed by a collected object's finalizer goes in the next.
        lua_gc(state, LUA_GCCOLLECT, 0);
        lua_gc(state, LUA_GCCOLLECT, 0);
        return !Eval("weak.f").IsNil();
    }
};

TEST_F(BinderLifetimeTest, TheScriptObjectOutlivesTheEngineReference)
{
    const int32_t live = Object::LiveCount();
    RefPtr<TestObject> o = MakeRef<TestObject>();
    PushObject(state, o.get());
    lua_setglobal(state, "held");
    Run("local f = function(x) end weak.f = f held:SetEvent('OnClick', f)");
    o.Reset(); // the script object still holds it
    EXPECT_EQ(Object::LiveCount(), live + 1);
    EXPECT_TRUE(HandlerAlive());
    Run("held = nil");
    EXPECT_FALSE(HandlerAlive()); // collected with the object and its binder
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(BinderLifetimeTest, TheEngineReferenceOutlivesTheScriptObject)
{
    const int32_t live = Object::LiveCount();
    RefPtr<TestObject> o = MakeRef<TestObject>();
    PushObject(state, o.get());
    lua_setglobal(state, "held");
    Run("local f = function(x) end weak.f = f held:SetEvent('OnClick', f) held = nil");
    EXPECT_TRUE(HandlerAlive()); // the script object is gone; the binder keeps f
    EXPECT_EQ(Object::LiveCount(), live + 1);
    o.Reset();
    EXPECT_FALSE(HandlerAlive());
}

} // namespace
} // namespace Sarnic
