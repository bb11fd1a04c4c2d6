#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "DebugCapture.h"
#include "core/SNData.h"
#include "script/ScriptEngine.h"

namespace Sarnic::Test {

// Fixture for tests that run scripts on the engine's one state. It captures the debug
// output, and at the end checks that the Lua stack is where the test found it, then runs
// a full collection so that script objects give their engine objects back before the
// live-object check. Tests use globals of their own names and clear those that hold
// engine objects.
class ScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        state = engine().GetState();
        top_ = lua_gettop(state);
    }

    void TearDown() override
    {
        EXPECT_EQ(lua_gettop(state), top_) << "the Lua stack is not balanced";
        lua_settop(state, top_);
        lua_gc(state, LUA_GCCOLLECT, 0);
    }

    static ScriptEngine& engine() { return ScriptEngine::Instance(); }

    // Runs the text in the global table and answers the messages it wrote.
    std::vector<std::string> Run(const std::string& text)
    {
        capture.Take();
        engine().RunString("", text.c_str());
        return capture.Take();
    }

    // The value of a script expression (nil after an error).
    SNData Eval(const std::string& expression)
    {
        SNData result;
        engine().CallFunction(engine().CompileString(("return " + expression).c_str()), 1,
                              &result);
        return result;
    }

    // The results of a script expression list, joined by spaces.
    std::string Results(const std::string& expressions)
    {
        return Eval("table.concat({" + expressions + "}, ' ')").ToString("<error>");
    }

    // The stack must be unchanged by every engine call; this checks it on the spot.
    void ExpectStackAt(int top) const { EXPECT_EQ(lua_gettop(state), top); }
    int Top() const { return lua_gettop(state); }

    lua_State* state = nullptr;
    DebugCapture capture;

private:
    int top_ = 0;
};

} // namespace Sarnic::Test
