/*
 * Runs text and files through the ScriptEngine and checks which table they run in, what is
 * reported and what the call answers. RunString and RunFile take a module name first: an empty or
 * null one means the global table, another one a global table that is created or reused as the
 * chunk's environment. Their answer does not tell whether the script worked; errors of scripts are
 * seen in capture. The last fixture makes unknown globals raise, to check that errors inside the
 * engine's own lookups and steps are caught and that the stack stays level.
 */
#include "script/ScriptEngine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptTest.h"
#include "script/LuaRefs.h"

namespace Sarnic {
namespace {

using Messages = std::vector<std::string>;

std::string Fixture(const char* name)
{
    // SN_FIXTURES_DIR has to be defined as a string for this to compile. The callers pass c_str()
    // of the result on within the same expression, or keep the string in a variable.
    return std::string(SN_FIXTURES_DIR) + "/script/" + name;
}

class ScriptEngineTest : public Test::ScriptTest {};

TEST_F(ScriptEngineTest, OpensExactlyTheSixLibraries)
{
    struct Case {
        const char* expression;
        const char* type;
    };
    // One function stands for each open library: base, table, string, math, os and debug. The
    // other names must be plain nil.
    const Case cases[] = {
        {"print", "function"}, {"table.concat", "function"}, {"string.format", "function"},
        {"math.floor", "function"}, {"os.time", "function"}, {"debug.traceback", "function"},
        {"io", "nil"}, {"package", "nil"}, {"require", "nil"}, {"module", "nil"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(std::string("type(") + c.expression + ")").ToString(), c.type)
            << c.expression;
}

TEST_F(ScriptEngineTest, EmptyModuleNameRunsInTheGlobalTable)
{
    EXPECT_TRUE(engine().RunString("", "engine_x = 1"));
    // Null and the empty name reach the same table: the second chunk finds the 1 of the first and
    // makes it 2.
    EXPECT_TRUE(engine().RunString(nullptr, "engine_x = engine_x + 1"));
    EXPECT_EQ(Eval("engine_x").ToInteger(), 2);
    Run("engine_x = nil");
}

TEST_F(ScriptEngineTest, ModuleChunkKeepsItsNamesInTheModuleTable)
{
    Run("mod_x = 'global'");
    // The same name exists as a global and in the module, so the checks below can tell which of
    // the two was written.
    EXPECT_TRUE(engine().RunString("mod1", "mod_x = 1 function f() return mod_x end "
                                           "printer = print"));
    EXPECT_EQ(Eval("type(mod1)").ToString(), "table");
    EXPECT_EQ(Eval("mod1.mod_x").ToInteger(), 1);
    EXPECT_EQ(Eval("mod_x").ToString(), "global");
    // Names the module lacks are found in the globals.
    EXPECT_TRUE(Eval("mod1.printer == print").ToBoolean());

    SNData result;
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("mod1.f"), 1, &result));
    EXPECT_EQ(result.ToInteger(), 1);

    // A second chunk with the same module name shares the table, also for functions
    // defined earlier.
    engine().RunString("mod1", "mod_x = mod_x + 41");
    // 1 + 41 = 42. The function from the first chunk sees the change because its environment is
    // the module table itself and not a copy.
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("mod1.f"), 1, &result));
    EXPECT_EQ(result.ToInteger(), 42);
    EXPECT_TRUE(capture.Messages().empty());
    Run("mod1 = nil mod_x = nil");
}

TEST_F(ScriptEngineTest, ExistingTableBecomesTheModuleAndGetsTheSharedMetatable)
{
    // The argument is the library table called string, not a string value, so this is the
    // metatable that the module setup below would add to.
    Run("modtab = {} string_backup = getmetatable(string)");
    engine().RunString("modtab", "value = 5 seen = type(print)");
    EXPECT_EQ(Eval("modtab.value").ToInteger(), 5);
    EXPECT_EQ(Eval("modtab.seen").ToString(), "function");
    // Every module table without a metatable gets the same one.
    engine().RunString("string", "marker = 1");
    EXPECT_EQ(Eval("string.marker").ToInteger(), 1);
    EXPECT_TRUE(Eval("getmetatable(string) == getmetatable(modtab)").ToBoolean());
    // A table with a metatable of its own keeps it.
    Run("own = setmetatable({}, {__index = {inherited = 3}})");
    engine().RunString("own", "copy = inherited");
    // The value comes through the table's own __index, which would be lost if the shared metatable
    // had replaced it.
    EXPECT_EQ(Eval("own.copy").ToInteger(), 3);
    // The string library is shared with the rest of the state, so its marker and metatable are
    // undone here. The backup is cleared last, after its use.
    Run("modtab = nil own = nil string.marker = nil setmetatable(string, string_backup) "
        "string_backup = nil");
}

TEST_F(ScriptEngineTest, ModuleNameOfAGlobalThatIsNotATableIsRefused)
{
    Run("notatable = 5");
    capture.Take();
    // The chunk is refused and does not run, yet the answer is true, as it is for script errors.
    EXPECT_TRUE(engine().RunString("notatable", "leaked = true"));
    EXPECT_EQ(capture.Take(),
              Messages{"can not use 'notatable' as module: it is a number, not a table"});
    EXPECT_EQ(Eval("notatable").ToInteger(), 5);
    EXPECT_TRUE(Eval("leaked").IsNil());
    Run("notatable = nil");
}

TEST_F(ScriptEngineTest, ScriptErrorsAreReportedOnceAndRunStringStillSucceeds)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The first row fails to compile and the others fail while running; both ways give one
    // message. An error value that is not text is described by its type. A chunk of several lines
    // is named after its first line with "..." added, while the line number still counts from its
    // start, here 2.
    const Case cases[] = {
        {"x = = 1", "[string \"x = = 1\"]:1: unexpected symbol near '='"},
        {"error('boom')", "[string \"error('boom')\"]:1: boom"},
        {"error({})", "(error object is a table value)"},
        {"error()", "(error object is a nil value)"},
        {"local t = nil\nreturn t.x",
         "[string \"local t = nil...\"]:2: attempt to index local 't' (a nil value)"},
    };
    for (const Case& c : cases) {
        capture.Take();
        EXPECT_TRUE(engine().RunString("", c.text)) << c.text;
        EXPECT_EQ(capture.Take(), Messages{c.message}) << c.text;
    }
}

TEST_F(ScriptEngineTest, CompiledChunksAreNeverPrecompiledBytecode)
{
    // Bytecode has zero bytes in its header; the text stops at the first one, so a binary
    // chunk never reaches the loader whole.
    const char binary[] = "\x1bLua\x51\x00\x01\x04";
    // Just the five bytes before the first zero get through, so the loader recognizes the
    // signature and then runs out of input.
    EXPECT_EQ(Run(binary), Messages{"binary string: unexpected end in precompiled chunk"});
}

TEST_F(ScriptEngineTest, RunFileCases)
{
    struct Case {
        const char* file;
        bool result;
        std::vector<std::string> messages;
    };
    const std::string syntax = Fixture("syntax_error.lua");
    // A missing file and an empty one are both answered with false and no message, so a caller who
    // needs to tell them apart has to look at the file itself.
    const Case cases[] = {
        {"missing.lua", false, {}},
        {"empty.lua", false, {}},
        {"bom.lua", true, {}},
    };
    for (const Case& c : cases) {
        capture.Take();
        EXPECT_EQ(engine().RunFile("", Fixture(c.file).c_str()), c.result) << c.file;
        EXPECT_EQ(capture.Take(), c.messages) << c.file;
    }
    // A file's messages start with its path (Lua shortens a long one from the left).
    capture.Take();
    // The file does not compile and the answer is still true: false is kept for files that gave
    // nothing to run.
    EXPECT_TRUE(engine().RunFile("", syntax.c_str()));
    const std::vector<std::string> said = capture.Take();
    ASSERT_EQ(said.size(), 1u);
    // The directory differs from machine to machine and may be shortened, so the end of the
    // message is compared.
    const std::string tail = "syntax_error.lua:2: '=' expected near 'line'";
    // The search is limited to position 0, so it asks whether the message starts like one from
    // RunString, which names its chunk by text.
    EXPECT_EQ(said[0].rfind("[string", 0), std::string::npos) << said[0];
    // Needed before the subtraction below, which would wrap around for a shorter message.
    ASSERT_GE(said[0].size(), tail.size());
    EXPECT_EQ(said[0].substr(said[0].size() - tail.size()), tail);
    // bom.lua starts with EF BB BF and sets this global.
    EXPECT_EQ(Eval("bom_loaded").ToInteger(), 1);
    EXPECT_FALSE(engine().RunFile("", nullptr));
    Run("bom_loaded = nil");
}

TEST_F(ScriptEngineTest, RunFileRunsInAModule)
{
    EXPECT_TRUE(engine().RunFile("filemod", Fixture("module.lua").c_str()));
    SNData result;
    EXPECT_TRUE(engine().CallFunction(engine().FindFunction("filemod.Twice"), 1, &result));
    EXPECT_EQ(result.ToInteger(), 42);
    Run("filemod = nil");
}

TEST_F(ScriptEngineTest, LoadOnlyRunsNothingAndAnswersTrue)
{
    engine().SetLoadOnly(true);
    EXPECT_TRUE(engine().IsLoadOnly());
    EXPECT_TRUE(engine().RunString("", "loadonly_ran = true"));
    // No message is expected even for this text, so load-only mode does not report syntax errors.
    EXPECT_TRUE(engine().RunString("", "this does not compile"));
    // The path does not exist, and the answer is true where normal mode says false.
    EXPECT_TRUE(engine().RunFile("", "no/such/file.lua"));
    EXPECT_TRUE(engine().RunString("loadonly_module", "x = 1"));
    engine().SetLoadOnly(false);
    EXPECT_TRUE(Eval("loadonly_ran").IsNil());
    // The module table was not created either, so load-only mode leaves no trace among the
    // globals.
    EXPECT_TRUE(Eval("loadonly_module").IsNil());
    EXPECT_TRUE(capture.Messages().empty());
}

// A global table that raises for every unknown name, as "strict" scripts make it.
class StrictGlobalsTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // Level 2 blames the code that read the name. When that is the engine's C code there is no
        // script position, so the messages below have no prefix.
        Run("setmetatable(_G, {__index = function(_, k) error('undefined ' .. k, 2) end})");
    }
    void TearDown() override
    {
        // The metatable belongs to the global table of the state and would make unknown names
        // raise outside these tests too.
        Run("setmetatable(_G, nil)");
        ScriptTest::TearDown();
    }
};

TEST_F(StrictGlobalsTest, ErrorsOfMetamethodsInEngineLookupsAreReported)
{
    const int top = Top();
    // No script is running here. An error raised by the lookup without a protected call would end
    // in Lua's panic handler and take the process down.
    EXPECT_TRUE(IsNilRef(engine().FindFunction("nowhere.f")));
    EXPECT_EQ(capture.Take(), Messages{"undefined nowhere"});
    // Looking for an existing table of that name raises before the chunk can run; the error is
    // reported once and the answer is still true.
    EXPECT_TRUE(engine().RunString("strictmod", "x = 1"));
    EXPECT_EQ(capture.Take(), Messages{"undefined strictmod"});
    ExpectStackAt(top);
}

TEST_F(StrictGlobalsTest, AStepThatRaisesIsReportedAndTheStateGoesOn)
{
    const int top = Top();
    int reached = 0;
    // The counter shows how far the step came: reading the unknown global raises and leaves the
    // function, so the second increment is not reached and the count stays 1.
    auto step = [&reached](lua_State* stepState) {
        ++reached;
        lua_getglobal(stepState, "undefined_global");
        ++reached;
        return 0;
    };
    EXPECT_FALSE(engine().RunStep(step));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(capture.Take(), Messages{"undefined undefined_global"});
    ExpectStackAt(top);
    // The state works as before, and a step answers its results in place of its arguments.
    Run("setmetatable(_G, nil)");
    EXPECT_EQ(Eval("1 + 1").ToInteger(), 2);
    lua_pushinteger(state, 20);
    lua_pushinteger(state, 22);
    auto sum = [](lua_State* stepState) {
        lua_pushinteger(stepState, lua_tointeger(stepState, 1) + lua_tointeger(stepState, 2));
        return 1;
    };
    // The two numbers pushed above become stack positions 1 and 2 inside the step. 0 means
    // success, and the single result 20 + 22 = 42 replaces both arguments, so one pop levels the
    // stack.
    ASSERT_EQ(ScriptEngine::CallStep(state, sum, 2), 0);
    EXPECT_EQ(lua_tointeger(state, -1), 42);
    lua_pop(state, 1);
    ExpectStackAt(top);
}

} // namespace
} // namespace Sarnic
