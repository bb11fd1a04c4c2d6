// CompileString, FindFunction, CallFunction and CallFunctionWith of the ScriptEngine.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptTest.h"
#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {
namespace {

using Messages = std::vector<std::string>;

// Gives the tests two places to search: calls is a plain global table, while callmod is a module
// table made by RunString, whose metatable leads on to the globals.
class ScriptCallsTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        Run("calls = {five = 5, nested = {deep = function() return 'deep' end}, "
            "s = 'text'} function calls.seven_eight() return 7, 8 end "
            "function calls.fails() error('failed here', 0) end");
        engine().RunString("callmod", "x = 1 function f() return x end");
    }
    void TearDown() override
    {
        Run("calls = nil callmod = nil");
        ScriptTest::TearDown();
    }
};

TEST_F(ScriptCallsTest, FindFunctionCases)
{
    struct Case {
        const char* name;
        bool found;
        std::vector<std::string> messages;
    };
    // A path that leads nowhere is answered quietly with a nil handle. A value that exists but is
    // not a function gives a message as well, and that message names just the last part:
    // "calls.nested" is reported as "nested". An empty part is not skipped, so "calls..five" finds
    // nothing.
    const Case cases[] = {
        {"callmod.f", true, {}},
        {"calls.nested.deep", true, {}},
        {"print", true, {}},          // a C function
        {"callmod.print", true, {}},  // through the module's metatable
        {"calls.missing.deeper", false, {}},
        {"nowhere", false, {}},
        {"calls.five.x", false, {}},  // a containing value that is not a table
        {"calls.s.len", false, {}},   // strings are not tables either
        {"calls.five", false, {"five is not a function."}},
        {"calls.nested", false, {"nested is not a function."}},
        {"", false, {}},
        {"calls..five", false, {}},
    };
    for (const Case& c : cases) {
        const int top = Top();
        capture.Take();
        const LuaRef handle = engine().FindFunction(c.name);
        // A handle is returned in both cases; whether something was found is told by IsNilRef, not
        // by an empty handle.
        EXPECT_EQ(!IsNilRef(handle), c.found) << c.name;
        EXPECT_EQ(capture.Take(), c.messages) << c.name;
        ExpectStackAt(top);
    }
    EXPECT_TRUE(IsNilRef(engine().FindFunction(nullptr)));
}

TEST_F(ScriptCallsTest, FoundFunctionIsTheScriptValue)
{
    Run("calls_fn = calls.nested.deep");
    const LuaRef handle = engine().FindFunction("calls.nested.deep");
    // Puts the value behind the handle on the stack next to the global, so that both can be
    // compared without metamethods. The pop below removes the two.
    PushRef(state, handle);
    lua_getglobal(state, "calls_fn");
    EXPECT_TRUE(lua_rawequal(state, -1, -2));
    lua_pop(state, 2);
    Run("calls_fn = nil");
}

TEST_F(ScriptCallsTest, CallFunctionCollectsResultsInOrder)
{
    const int top = Top();
    SNData results[3];
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("calls.seven_eight"), 2, results));
    EXPECT_EQ(results[0].ToInteger(), 7);
    EXPECT_EQ(results[1].ToInteger(), 8);
    EXPECT_EQ(results[0].GetKind(), SNData::KIND_NUMBER);

    // Missing results are nil; extra results and a null array are dropped.
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("calls.seven_eight"), 3, results));
    EXPECT_TRUE(results[2].IsNil());
    // One result is asked for but there is no place to store it, and the call still succeeds.
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("calls.seven_eight"), 1, nullptr));
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("calls.seven_eight"), 0, results));
    ExpectStackAt(top);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(ScriptCallsTest, CallFunctionFailures)
{
    const int top = Top();
    // The text is a marker: a failed call must leave the caller's result as it was.
    SNData result("kept");
    // Nil and empty handles fail without a message, unlike a function that raises.
    EXPECT_FALSE(engine().CallFunction(ScriptEngine::NilHandle(), 1, &result));
    EXPECT_FALSE(engine().CallFunction(LuaRef::Empty(), 1, &result));
    EXPECT_TRUE(capture.Take().empty());

    EXPECT_FALSE(engine().CallFunction(engine().FindFunction("calls.fails"), 1, &result));
    EXPECT_EQ(capture.Take(), Messages{"failed here"});
    EXPECT_EQ(result.ToString(), "kept");

    // More results than the stack can take fail with a message instead of overrunning it.
    std::vector<SNData> many(100000);
    // The function itself returns two values; it is the requested count that is refused, before
    // the stack would have to hold that many.
    EXPECT_FALSE(engine().CallFunction(engine().FindFunction("calls.seven_eight"),
                                       static_cast<int>(many.size()), many.data()));
    EXPECT_EQ(capture.Take(), Messages{"can not take 100000 results from a script call"});
    ExpectStackAt(top);
}

TEST_F(ScriptCallsTest, CompileStringCases)
{
    const int top = Top();
    // Null text is answered quietly; the single message expected below belongs to the syntax error
    // alone.
    EXPECT_TRUE(IsNilRef(engine().CompileString(nullptr)));

    EXPECT_TRUE(IsNilRef(engine().CompileString("return (")));
    EXPECT_EQ(capture.Take(), Messages{"[string \"return (\"]:1: unexpected symbol near '<eof>'"});

    SNData results[2];
    // The chunk is called without arguments. Followed by another expression, "..." is cut to
    // exactly one value, here nil, so 'second' is the second result and not the first.
    const LuaRef chunk = engine().CompileString("return ..., 'second'");
    ASSERT_FALSE(IsNilRef(chunk));
    EXPECT_TRUE(engine().CallFunction(chunk, 2, results));
    EXPECT_TRUE(results[0].IsNil());
    EXPECT_EQ(results[1].ToString(), "second");
    ExpectStackAt(top);
}

TEST_F(ScriptCallsTest, CallFunctionWithPassesWhatItsPushesPush)
{
    const int top = Top();
    SNData result;
    Run("function TestArgs(a, b) return a .. b end");
    const LuaRef function = engine().FindFunction("TestArgs");
    // The lambda pushes the arguments and returns how many there are. Lua turns the number into
    // text when joining, so "ab" and 3 give "ab3".
    auto pushTwo = [](lua_State* stepState) {
        lua_pushstring(stepState, "ab");
        lua_pushinteger(stepState, 3);
        return 2;
    };
    EXPECT_TRUE(engine().CallFunctionWith(function, pushTwo, 1, &result));
    EXPECT_EQ(result.ToString(), "ab3");
    ExpectStackAt(top);

    auto pushNils = [](lua_State* stepState) {
        lua_pushnil(stepState);
        lua_pushnil(stepState);
        return 2;
    };
    // The arguments arrive, but joining two nils raises inside the script function. The message
    // quotes script details, so just the number of messages is compared.
    EXPECT_FALSE(engine().CallFunctionWith(function, pushNils, 1, &result));
    EXPECT_EQ(capture.Take().size(), 1u);
    // A push that raises is reported like an error of the call.
    auto pushFails = [](lua_State* stepState) { return luaL_error(stepState, "no argument"); };
    EXPECT_FALSE(engine().CallFunctionWith(function, pushFails, 1, &result));
    EXPECT_EQ(capture.Take(), std::vector<std::string>{"no argument"});
    // Still the result of the first call: neither failure wrote to it.
    EXPECT_EQ(result.ToString(), "ab3");
    ExpectStackAt(top);
    Run("TestArgs = nil");
}

TEST_F(ScriptCallsTest, HandlesKeepTheirValueAliveAndFreeTheRegistryEntry)
{
    LuaRef handle = engine().CompileString("return 'alive'");
    // The registry index is noted now, because the handle that knows it is dropped further down.
    const int ref = handle->GetRef();
    // Nothing but the registry entry refers to the chunk, so a full collection would free it if
    // the handle did not hold it.
    lua_gc(state, LUA_GCCOLLECT, 0);
    SNData result;
    EXPECT_TRUE(engine().CallFunction(handle, 1, &result));
    EXPECT_EQ(result.ToString(), "alive");
    {
        const LuaRef copy = handle;
        // The copy shares the registry entry, so dropping the first handle must not free it yet.
        handle = LuaRef::Empty();
        lua_rawgeti(state, LUA_REGISTRYINDEX, ref);
        EXPECT_TRUE(lua_isfunction(state, -1));
        lua_pop(state, 1);
    }
    // The last handle went: the registry entry is free again.
    lua_rawgeti(state, LUA_REGISTRYINDEX, ref);
    // Lua can use a freed slot for its own list of free references, so the check is that the
    // function is gone, not that the slot is nil.
    EXPECT_FALSE(lua_isfunction(state, -1));
    lua_pop(state, 1);
}

} // namespace
} // namespace Sarnic
