/*
 * Tests timers that Lua scripts create, start and give callbacks. Run executes a script, RunUntil
 * keeps the loop going until a Lua expression is true, and Global leads from a script variable to
 * the engine timer, so both sides of one timer can be compared. The lifetime tests read the count
 * of live objects, drop the script's references, force a collection and read the count again.
 * Timers that the tests keep in globals have to be stopped as well as cleared, because a running
 * one goes on ticking.
 */
#include "object/Timer.h"

#include <string>

#include <gtest/gtest.h>

#include "TickCounters.h"
#include "ScriptTest.h"
#include "object/ScriptObject.h"

// The script class "Timer" and the global table "Timer": timers made and driven by scripts,
// their callbacks, and their lifetime: the script object owns its timer, and a running
// timer holds itself.

namespace Sarnic {
namespace {

using Test::RunLoopUntil;
using Test::TickCounter;

class TimerScriptTest : public Test::ScriptTest {
protected:
    // Runs once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { RegisterTimerScript(); }

    // The engine timer of a script global holding a timer.
    Timer* Global(const char* name)
    {
        lua_getglobal(state, name);
        // Gives null when the global holds no engine object or one of another class. The pointer
        // is borrowed: no reference is added, so the global or the running timer has to keep the
        // object alive.
        auto* timer = dynamic_cast<Timer*>(ToEngineObject(state, -1));
        lua_pop(state, 1);
        return timer;
    }

    // Runs the loop until the script expression is true.
    bool RunUntil(const std::string& expression)
    {
        // The expression is evaluated again and again, so it should only read state.
        return RunLoopUntil([&] { return Eval(expression).ToBoolean(); });
    }

    // Stops the timer of the global and clears the global.
    void Drop(const char* name)
    {
        // Stop has to come first. A running timer holds itself, so clearing the global alone would
        // leave it ticking with no script variable to stop it by.
        Run(std::string(name) + ":Stop() " + name + " = nil");
    }
};

TEST_F(TimerScriptTest, CreateInstanceMakesATimerWithObjectAndTimerMethods)
{
    EXPECT_TRUE(Run("t1 = Timer.CreateInstance()").empty());
    EXPECT_EQ(Eval("t1:GetType()").GetString(), "Timer");
    // Looked up through the script object, so the methods that come from Object and the collector
    // method must be found as well.
    for (const char* method : {"SetInterval", "Start", "Stop", "AddCallBack", "SetID", "GetID",
                               "CheckType", "GetType", "__gc"})
        EXPECT_TRUE(Eval(std::string("type(t1.") + method + ") == 'function'").ToBoolean())
            << method;

    Timer* timer = Global("t1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(Run("t1:SetInterval(250) t1:Start() t1:Start()").empty());
    EXPECT_EQ(timer->GetInterval(), 250u);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_TRUE(Run("t1:Stop() t1:Stop()").empty());
    EXPECT_FALSE(timer->IsRunning());
    Drop("t1");
}

TEST_F(TimerScriptTest, WrongArgumentsRaiseScriptErrors)
{
    Run("t2 = Timer.CreateInstance()");
    // Called with a dot, the method gets no object at all, so the argument reported as missing is
    // the object itself.
    const auto dotCall = Run("t2.Start()");
    ASSERT_EQ(dotCall.size(), 1u);
    EXPECT_NE(dotCall[0].find("bad argument #1 to 'Start'"), std::string::npos) << dotCall[0];
    const auto noNumber = Run("t2:SetInterval('soon')");
    ASSERT_EQ(noNumber.size(), 1u);
    // Lua counts a method's arguments after the object.
    EXPECT_NE(noNumber[0].find("bad argument #1 to 'SetInterval'"), std::string::npos)
        << noNumber[0];
    // The failed call must leave the default interval of a second as it was.
    EXPECT_EQ(Global("t2")->GetInterval(), 1000u);
    Drop("t2");
}

TEST_F(TimerScriptTest, TheTickEventComesBeforeTheCallback)
{
    Run("order3 = '' t3 = Timer.CreateInstance() t3:SetInterval(10)"
        " t3:AddCallBack(function() order3 = order3 .. 'callback;' end)");
    // Writes into the same Lua string as the callback, so the string records the order of the two.
    // In the initialiser the empty braces stand for the Subscriber base and the pointer for
    // engine.
    struct EventFirst : public Subscriber {
        ScriptEngine* engine;
        void OnTick(const Object*) { engine->RunString("", "order3 = order3 .. 'event;'"); }
    } listener{{}, &engine()};
    Timer* timer = Global("t3");
    timer->OnTick.Add(MakeDelegate(&listener, &EventFirst::OnTick));
    Run("t3:Start()");
    // Compares lengths: "event;" has 6 characters and "callback;" 9, so two rounds make 30. More
    // ticks may have been added by then, which is why only the first 30 characters are checked.
    ASSERT_TRUE(RunUntil("#order3 >= #'event;callback;event;callback;'"));
    Drop("t3");
    timer->OnTick.Remove(MakeDelegate(&listener, &EventFirst::OnTick));
    EXPECT_EQ(Eval("order3:sub(1, 30)").GetString(), "event;callback;event;callback;");
}

TEST_F(TimerScriptTest, ATimerHasOneCallbackAndNilRemovesIt)
{
    Run("first4, second4 = 0, 0 t4 = Timer.CreateInstance() t4:SetInterval(10)"
        " t4:AddCallBack(function() first4 = first4 + 1 end)"
        " t4:AddCallBack(function() second4 = second4 + 1 end) t4:Start()");
    ASSERT_TRUE(RunUntil("second4 >= 2"));
    // The second function replaced the first before the timer started, so the first was never
    // called.
    EXPECT_EQ(Eval("first4").ToNumber(), 0);

    // Without a callback the engine's subscribers still get every tick.
    Timer* timer = Global("t4");
    TickCounter counter(*timer);
    // Removing the callback and noting the count in one script leaves no room for a tick in
    // between.
    Run("t4:AddCallBack(nil) seen4 = second4");
    ASSERT_TRUE(counter.RunTicks(3));
    EXPECT_TRUE(Eval("second4 == seen4").ToBoolean());
    // Having no callback is a normal state and must not be reported as an error.
    EXPECT_TRUE(capture.Take().empty());
    Drop("t4");
}

TEST_F(TimerScriptTest, AFailingCallbackIsReportedOnEveryTickAndTheTimerGoesOn)
{
    Run("calls5 = 0 t5 = Timer.CreateInstance() t5:SetInterval(10)"
        " t5:AddCallBack(function() calls5 = calls5 + 1 error('tick failed') end) t5:Start()");
    ASSERT_TRUE(RunUntil("calls5 >= 3"));
    // No loop runs between reading this count and taking the messages, so the two belong to the
    // same ticks. Each call counts itself before it fails, and one message per call is expected.
    const int calls = static_cast<int>(Eval("calls5").ToNumber());
    const auto messages = capture.Take();
    ASSERT_EQ(messages.size(), static_cast<size_t>(calls));
    for (const auto& message : messages)
        EXPECT_NE(message.find("tick failed"), std::string::npos) << message;
    EXPECT_TRUE(Global("t5")->IsRunning());
    Drop("t5");
}

TEST_F(TimerScriptTest, ACallbackThatIsNotAFunctionIsReportedPerTick)
{
    Run("t6 = Timer.CreateInstance() t6:SetInterval(10) t6:AddCallBack(42) t6:Start()");
    // Attached after Start, yet no tick is missed: ticks come through the loop, which has not run
    // since.
    TickCounter counter(*Global("t6"));
    ASSERT_TRUE(counter.RunTicks(2));
    EXPECT_EQ(capture.Take().size(), static_cast<size_t>(counter.ticks));
    Drop("t6");
}

TEST_F(TimerScriptTest, AStoppedTimerThatNoScriptHoldsIsDestroyed)
{
    const int32_t before = Object::LiveCount();
    // Each script leaves the timer stopped and its local variable out of reach. The variants check
    // that the timer's hold on itself is balanced: two Starts need just one Stop, and a restart by
    // SetInterval adds no further hold.
    for (const char* script : {"local t = Timer.CreateInstance() t:SetInterval(10)",
                               "local t = Timer.CreateInstance() t:Start() t:Stop()",
                               "local t = Timer.CreateInstance() t:Start() t:Start() t:Stop()",
                               "local t = Timer.CreateInstance() t:Start() t:SetInterval(20)"
                               " t:Stop()"}) {
        Run(script);
        lua_gc(state, LUA_GCCOLLECT, 0);
        EXPECT_EQ(Object::LiveCount(), before) << script;
    }
}

TEST_F(TimerScriptTest, AnUnreferencedRunningTimerTicksOnUntilItStops)
{
    const int32_t before = Object::LiveCount();
    // The table has weak values, so it shows whether the script object was collected without
    // keeping it alive itself.
    Run("ticks7 = 0 seen7 = setmetatable({}, {__mode = 'v'})"
        " t7 = Timer.CreateInstance() seen7[1] = t7 t7:SetInterval(10)"
        " t7:AddCallBack(function() ticks7 = ticks7 + 1 end) t7:Start()");
    // Fetched while the global still exists, because afterwards no script value leads to the
    // timer. The pointer stays valid only as long as the timer runs.
    Timer* timer = Global("t7");
    // Lua finalizes a userdata in one collection and frees its memory in a later one, hence two.
    Run("t7 = nil collectgarbage('collect') collectgarbage('collect')");
    EXPECT_TRUE(Eval("seen7[1] == nil").ToBoolean()) << "the script object was not collected";
    // Only the running timer holds itself, with its callback.
    EXPECT_EQ(Object::LiveCount(), before + 1);
    ASSERT_TRUE(RunUntil("ticks7 >= 3"));
    // Ends the timer's hold on itself, which is the last reference, so the pointer must not be
    // used after this call.
    timer->Stop();
    EXPECT_EQ(Object::LiveCount(), before);
    Run("ticks7 = nil seen7 = nil");
}

TEST_F(TimerScriptTest, ATimerThatStopsItselfInItsCallbackIsDestroyedAfterTheTick)
{
    // The callback holds the timer only through the global it clears.
    const int32_t before = Object::LiveCount();
    // While it is running, the callback stops the timer, removes itself and clears the only
    // global. The tick still has to finish on a living timer.
    Run("t8 = Timer.CreateInstance() t8:SetInterval(10)"
        " t8:AddCallBack(function() t8:Stop() t8:AddCallBack(nil) t8 = nil done8 = true end)"
        " t8:Start()");
    ASSERT_TRUE(RunUntil("done8 == true"));
    // The script object still owns a reference until it is collected.
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(Object::LiveCount(), before);
    Run("done8 = nil");
}

} // namespace
} // namespace Sarnic
