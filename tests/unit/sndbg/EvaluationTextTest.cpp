/*
 * Evaluates debugger expressions in a live Lua state and compares the text shown for them.
 * Evaluate stores the frame and the expression in the fixture and runs a script whose function f
 * calls probe. Probe builds the evaluation text, runs it and captures a snapshot into the fixture,
 * from which Evaluate then reads the result. The Lua state lasts for a whole test, so globals and
 * the table Env carry over from one Evaluate to the next, while locals start anew.
 */
#include "EvaluationText.h"

#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "snluadb/SnapshotCapture.h"

namespace sndbg {
namespace {

// The script calls probe(), a C function, as the stopped frame would run the agent's
// evaluation: the text runs in a protected call with the caller's environment, and the
// result is read from a snapshot taken afterwards.
class EvaluationTextTest : public ::testing::Test {
protected:
    EvaluationTextTest() : state_(luaL_newstate())
    {
        luaL_openlibs(state_);
        // Probe is static, as a Lua C function must be, so the fixture reaches it as a light
        // userdata upvalue.
        lua_pushlightuserdata(state_, this);
        lua_pushcclosure(state_, &EvaluationTextTest::Probe, 1);
        lua_setglobal(state_, "probe");
    }
    ~EvaluationTextTest() override { lua_close(state_); }

    // Evaluates the expression at frame from inside f, and answers what f returns after.
    std::string Evaluate(int frame, const std::string& expression, std::string* after = nullptr)
    {
        frame_ = frame;
        expression_ = expression;
        // Env is created once and reused. Reads that miss in it fall through to _G, while writes
        // by f stay in Env. The result of f(1) goes into a local first, because "return f(1)"
        // would be a tail call and the main chunk would no longer be there as frame 1.
        const char* script = "local u = 'up'\n"
                             "local function f(a)\n"
                             "  local b = 2\n"
                             "  probe()\n"
                             "  return tostring(b) .. ' ' .. tostring(u)\n"
                             "end\n"
                             "Env = Env or setmetatable({onlyInEnv = 'env'}, {__index = _G})\n"
                             "setfenv(f, Env)\n"
                             "local outerLocal = 'outer'\n"
                             "local result = f(1)\n"
                             "return result\n";
        EXPECT_EQ(luaL_loadstring(state_, script), 0);
        EXPECT_EQ(lua_pcall(state_, 0, 1, 0), 0) << lua_tostring(state_, -1);
        // The string is copied before the pop, since Lua may collect it once it is off the stack.
        if (after)
            *after = lua_tostring(state_, -1);
        lua_pop(state_, 1);
        std::string text;
        EXPECT_TRUE(EvaluationText::Result(SnapshotIndex(std::move(snapshot_)), text));
        return text;
    }

private:
    static int Probe(lua_State* state)
    {
        auto* self = static_cast<EvaluationTextTest*>(lua_touserdata(state, lua_upvalueindex(1)));
        const std::string text = EvaluationText::ForExpression(self->frame_, self->expression_);
        // A failed load or call leaves its message on the stack; settop(0) removes it before the
        // capture.
        if (luaL_loadstring(state, text.c_str()) == 0)
            lua_pcall(state, 0, 0, 0);
        lua_settop(state, 0);
        SnLuaDb::TablesWritten tables;
        // Evaluate moves the snapshot out, so each probe starts with an empty one and an empty
        // list of written tables.
        self->snapshot_ = SnLuaDb::Snapshot();
        SnLuaDb::SnapshotCapture::Capture(state, tables, self->snapshot_);
        return 0;
    }

    lua_State* state_;
    int frame_ = 0;
    std::string expression_;
    SnLuaDb::Snapshot snapshot_;
};

TEST_F(EvaluationTextTest, ExpressionsSeeTheFramesLocalsUpvaluesAndEnvironment)
{
    struct Case {
        int frame;
        const char* expression;
        const char* result;
    };
    // Frame 0 is f, where a is 1 and b is 2; frame 1 is the main chunk, which owns outerLocal. The
    // case with "]]" and "]==]" holds closing long brackets, which must not end the quoting of an
    // expression early. A nil between two values keeps its place.
    const Case cases[] = {
        {0, "a + b", "3"},
        {0, "u", "\"up\""},
        {0, "onlyInEnv", "\"env\""},
        {0, "type(print)", "\"function\""},
        {1, "outerLocal", "\"outer\""},
        {0, "1, nil, 3", "1, nil, 3"},
        {0, "nil", "nil"},
        {0, "']]' .. ']==]'", "\"]]]==]\""},
        {0, "{x = 1}", "{\"x\" = 1}"},
        {0, "unknown", "nil"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.frame, c.expression), c.result) << c.expression;
}

TEST_F(EvaluationTextTest, AssignmentsReachLocalsUpvaluesAndTheEnvironment)
{
    std::string after;
    EXPECT_EQ(Evaluate(0, "b = 10", &after), "(no value)");
    EXPECT_EQ(after, "10 up");
    // The script ran afresh, so b is 2 again and only u shows a change.
    Evaluate(0, "u = 'changed'", &after);
    EXPECT_EQ(after, "2 changed");
    Evaluate(0, "fresh = 5"); // into the function's environment, not the globals
    EXPECT_EQ(Evaluate(0, "fresh"), "5");
    // rawget passes over metatables, so it sees what _G itself holds.
    EXPECT_EQ(Evaluate(0, "rawget(_G, 'fresh')"), "nil");
}

TEST_F(EvaluationTextTest, ErrorsAndMissingFramesAreReported)
{
    // Level 0 keeps Lua from putting a position before the message, so the text can be compared
    // whole.
    EXPECT_EQ(Evaluate(0, "error('broken', 0)"), "error: broken");
    EXPECT_EQ(Evaluate(0, "1 +").rfind("error: ", 0), 0u);
    EXPECT_EQ(Evaluate(7, "1"), "error: no frame 7");
}

TEST(EvaluationTextCleanupTest, RemovesTheResultGlobal)
{
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    luaL_dostring(state, "_SNDBG_RESULT = {}");
    // Cleanup gives Lua source, which has to be run in the state to take effect.
    ASSERT_EQ(luaL_dostring(state, EvaluationText::Cleanup().c_str()), 0);
    lua_getglobal(state, EvaluationText::kResultGlobal);
    EXPECT_TRUE(lua_isnil(state, -1));
    lua_close(state);
}

} // namespace
} // namespace sndbg
