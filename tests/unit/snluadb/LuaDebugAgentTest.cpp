/*
 * Runs small scripts under the debug agent and checks where they stop and what the debugger gets
 * to see. On a line event the agent asks the tool; for a stop it publishes a snapshot, hands over,
 * and then reads the command, level and text that the tool took from its plan. Tests fill in
 * breakpoints and plan first, run the script, and afterwards read the log and the published
 * snapshots. AgentSession holds the state, the tool and the agent together and takes the hook out
 * at the end.
 */
#include "snluadb/LuaDebugAgent.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "LuaDebugAgentTestAccess.h"
#include "LuaStateForTest.h"
#include "script/ScriptEngine.h"

namespace SnLuaDb {
namespace {

using Testing::Find;

// A tool that answers from a breakpoint set and, at each hand-over, writes the next of its
// planned commands (continue when none is left). It logs what the agent asked and did.
class ScriptedTool final : public DebugTool {
public:
    struct Step {
        Command command;
        std::string text; // for Evaluate
        // Counts frames from the stopped function: 0 is that function, 1 its caller.
        int8_t level = 0;
    };

    std::set<std::pair<std::string, int>> breakpoints;
    std::deque<Step> plan;
    // Holds "ask N", "stop N" and "terminate" in the order they happened; the tests compare these
    // texts.
    std::vector<std::string> log;
    std::vector<Snapshot> published;
    int8_t command = static_cast<int8_t>(Command::Continue);
    int8_t level = 0;
    std::string text;
    int8_t answer = 0; // 0: from the breakpoints; otherwise this status byte
    bool debuggerPresent = true;

    Answer AskAboutLine(const char* source, int line) override
    {
        log.push_back("ask " + std::to_string(line));
        if (answer == 7)
            return Answer::Invalid;
        return breakpoints.count({source, line}) ? Answer::Break : Answer::Run;
    }
    int8_t ReadCommand() override { return command; }
    void WriteCommand(int8_t value) override { command = value; }
    int8_t ReadLevel() override { return level; }
    // The pointer leads into text, so it is good only until the next HandOver replaces the string.
    const char* ReadText(size_t& length) override
    {
        length = text.size();
        return text.data();
    }
    void Publish(const Snapshot& snapshot) override
    {
        // Publish and Discard have to alternate; a second Publish without a Discard between them
        // fails the test.
        EXPECT_FALSE(holding) << "published over a snapshot that was not discarded";
        holding = true;
        published.push_back(snapshot);
    }
    void Discard() override { holding = false; }
    bool HandOver() override
    {
        // Leaves before anything is logged or taken from the plan, so an absent debugger leaves no
        // "stop" entry.
        if (!debuggerPresent)
            return false;
        // Needs a snapshot published earlier with at least one frame; frame 0 is the innermost
        // one.
        const FrameRecord& top = published.back().frames.at(0);
        log.push_back("stop " + std::to_string(top.line));
        Step step = plan.empty() ? Step{Command::Continue, ""} : plan.front();
        if (!plan.empty())
            plan.pop_front();
        // Command, text and level are all set before the return, because the agent reads them once
        // the hand-over has succeeded.
        command = static_cast<int8_t>(step.command);
        text = step.text;
        level = step.level;
        return true;
    }
    // Only logs and returns, so the script runs on and later events can still be observed.
    void Terminate() override { log.push_back("terminate"); }

    bool holding = false;
};

// inner is called from line 6 of outer; outer from line 9.
constexpr char kScript[] = "local function inner(a)\n" // 1
                           "  local b = a * 2\n"       // 2
                           "  return b\n"              // 3
                           "end\n"                     // 4
                           "local function outer()\n"  // 5
                           "  local x = inner(1)\n"    // 6
                           "  return x + 1\n"          // 7
                           "end\n"                     // 8
                           "local r = outer()\n"       // 9
                           "done = r\n";               // 10

// One state, one tool and the agent that joins them.
class AgentSession {
public:
    AgentSession()
    {
        auto owned = std::make_unique<ScriptedTool>();
        // Later moves pass on ownership but not the object itself, so this plain pointer stays
        // good while the session lives.
        tool = owned.get();
        toolOwner_ = std::move(owned);
    }
    ~AgentSession()
    {
        // The hook must go first: the agent is destroyed before the Lua state, which would
        // otherwise be left with a hook into a dead object.
        if (agent_)
            agent_->Remove(lua.get());
    }

    // Runs kScript (or text) under an agent made now, so that the tool's command byte at
    // that moment is the starting mode.
    void Run(const std::string& text = kScript)
    {
        // Gives the tool away to the agent, so a session can run only once.
        agent_ = std::make_unique<LuaDebugAgent>(std::move(toolOwner_));
        agent_->Install(lua.get());
        ASSERT_EQ(lua.Run(text), "");
    }

    std::vector<std::string> Stops() const
    {
        std::vector<std::string> stops;
        // Leaves out the "ask" entries, so that tests can compare stops without counting line
        // events.
        for (const std::string& entry : tool->log)
            if (entry.rfind("stop", 0) == 0 || entry == "terminate")
                stops.push_back(entry);
        return stops;
    }

    Testing::LuaStateForTest lua;
    ScriptedTool* tool = nullptr;

private:
    std::unique_ptr<DebugTool> toolOwner_;
    std::unique_ptr<LuaDebugAgent> agent_;
};

class LuaDebugAgentTest : public ::testing::Test {
protected:
    void RunUnderAgent(const std::string& text = kScript) { session.Run(text); }
    std::vector<std::string> Stops() const { return session.Stops(); }

    // Must stay ahead of the two members below, which are initialised from it.
    AgentSession session;
    ScriptedTool* tool = session.tool;
    Testing::LuaStateForTest& lua = session.lua;
};

TEST_F(LuaDebugAgentTest, StepCommandsStopWhereTheirDepthRuleSays)
{
    struct Case {
        const char* what;
        int breakLine;
        Command command;
        int nextStop;
    };
    const Case cases[] = {
        {"step into enters the called function", 6, Command::StepInto, 2},
        {"step over passes the call", 6, Command::StepOver, 7},
        // The rest of the calling line raises no new line event.
        {"step out stops at the first line after the return", 2, Command::StepOut, 7},
        {"step over at a return stops in the caller", 7, Command::StepOver, 10},
    };
    for (const Case& c : cases) {
        // Each case needs its own session, since a session runs once and its log would mix the
        // cases.
        AgentSession fresh;
        fresh.tool->breakpoints = {{"case.lua", c.breakLine}};
        fresh.tool->plan = {{c.command, ""}};
        fresh.Run();
        const std::vector<std::string> stops = fresh.Stops();
        // Stops the test before the indexing below if the step did not lead to a second stop.
        ASSERT_GE(stops.size(), 2u) << c.what;
        EXPECT_EQ(stops[0], "stop " + std::to_string(c.breakLine)) << c.what;
        EXPECT_EQ(stops[1], "stop " + std::to_string(c.nextStop)) << c.what;
    }
}

TEST_F(LuaDebugAgentTest, ContinueAsksOncePerLineEventAndNeverStops)
{
    // The same script under a hook that only counts line events.
    Testing::LuaStateForTest counting;
    // Static because a lambda used as a C hook can not capture a local; it is reset below since it
    // keeps its value when the test is repeated.
    static int lineEvents;
    lineEvents = 0;
    lua_sethook(counting.get(), [](lua_State*, lua_Debug*) { ++lineEvents; }, LUA_MASKLINE, 0);
    ASSERT_EQ(counting.Run(kScript), "");

    RunUnderAgent();
    // The log also records stops, so equal numbers mean one question per line event and nothing
    // else.
    EXPECT_EQ(static_cast<int>(tool->log.size()), lineEvents);
    EXPECT_TRUE(Stops().empty());
}

TEST_F(LuaDebugAgentTest, StepIntoWrittenBeforeTheStartStopsAtTheFirstLine)
{
    // Must be set before the run, because the agent takes its starting mode from this byte.
    tool->command = static_cast<int8_t>(Command::StepInto);
    RunUnderAgent();
    ASSERT_FALSE(Stops().empty());
    EXPECT_EQ(Stops()[0], "stop 4"); // the first line the main chunk executes
    EXPECT_EQ(tool->log[0], "ask 4");
}

TEST_F(LuaDebugAgentTest, EvaluationRunsInTheFramesEnvironmentAndIsShownInTheNextSnapshot)
{
    // f gets M as its environment while the main chunk keeps the globals, so the two frames at the
    // first stop write to different tables.
    const std::string script = "local M = setmetatable({}, {__index = _G})\n"
                               "local function f()\n"
                               "  return 1\n"
                               "end\n"
                               "setfenv(f, M)\n"
                               "f()\n"
                               "counter = 1\n";
    tool->breakpoints = {{"case.lua", 3}, {"case.lua", 7}};
    tool->plan = {{Command::Evaluate, "inModule = 5"},
                  {Command::Evaluate, "counter = 42", 1},
                  {Command::Evaluate, "counter = = 1"}, // a syntax error changes nothing
                  {Command::Continue, ""}};
    RunUnderAgent(script);
    ASSERT_EQ(tool->published.size(), 5u); // the stop, three evaluations, the stop at 7
    // Index 0 is the stop itself, so index 1 is the snapshot after the first evaluation.
    const Snapshot& first = tool->published[1];
    EXPECT_NE(Find(first.frames.at(0).environment, "inModule"), nullptr);
    EXPECT_EQ(Find(first.globals, "inModule"), nullptr);
    const VariableRecord* counter = Find(tool->published[2].globals, "counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->number, 42);
    EXPECT_EQ(Find(tool->published[3].globals, "counter")->number, 42);
    // The evaluations, including the one that does not compile, leave nothing on the script's
    // stack.
    EXPECT_EQ(lua_gettop(lua.get()), 0);
    EXPECT_EQ(Stops(), (std::vector<std::string>{"stop 3", "stop 3", "stop 3", "stop 3", "stop 7"}));
}

TEST_F(LuaDebugAgentTest, NoCommandYetHandsOverAgain)
{
    tool->breakpoints = {{"case.lua", 9}};
    tool->plan = {{Command::None, ""}, {Command::StepInto, ""}};
    RunUnderAgent();
    const std::vector<std::string> stops = Stops();
    ASSERT_GE(stops.size(), 3u);
    EXPECT_EQ(stops[0], "stop 9");
    EXPECT_EQ(stops[1], "stop 9");
    EXPECT_EQ(stops[2], "stop 6");
    EXPECT_EQ(tool->published.size(), stops.size() - 1); // the repeat keeps its snapshot
}

TEST_F(LuaDebugAgentTest, TerminateEndsAtTheNextHookEventWithoutAsking)
{
    tool->breakpoints = {{"case.lua", 9}};
    tool->plan = {{Command::Terminate, ""}};
    RunUnderAgent();
    // A tool that ends the process would stop here; this one lets every event report.
    auto stop = std::find(tool->log.begin(), tool->log.end(), "stop 9");
    // These two checks guard the dereference below: both the stop and an entry after it must
    // exist.
    ASSERT_NE(stop, tool->log.end());
    ASSERT_NE(stop + 1, tool->log.end());
    EXPECT_EQ(*(stop + 1), "terminate");
    EXPECT_EQ(std::count_if(stop, tool->log.end(),
                            [](const std::string& e) { return e.rfind("ask", 0) == 0; }),
              0);
}

TEST_F(LuaDebugAgentTest, InvalidAnswersAndAbsentDebuggersLetTheScriptRun)
{
    Sarnic::Test::DebugCapture capture;
    tool->answer = 7;
    tool->debuggerPresent = false;
    // Stepping calls for a stop at the first line although the answers are invalid, so the failed
    // hand-over is reached.
    tool->command = static_cast<int8_t>(Command::StepInto);
    RunUnderAgent();
    const auto& messages = capture.Messages();
    // With no debugger the tool logs questions only, so the log size is the number of line events,
    // each of which has to report once.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "identify is invalidate"),
              static_cast<long>(tool->log.size()));
    // The first stop finds no debugger; the script then runs on as after continue.
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "no debugger takes the stop: the script continues"),
              1);
    // The snapshot is discarded even though nobody took it.
    EXPECT_FALSE(tool->holding);
    lua_getglobal(lua.get(), "done");
    // The script ran to its end: inner(1) gives 2 and outer adds 1.
    EXPECT_EQ(lua_tonumber(lua.get(), -1), 3);
    lua_pop(lua.get(), 1);
}

// Looks at the engine's shared state instead of a private one, and so only reads from it.
TEST(LuaDebugAgentWithoutToolTest, TheEngineStateHasNoHook)
{
    lua_State* state = Sarnic::ScriptEngine::Instance().GetState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(lua_gethook(state), nullptr);
    EXPECT_EQ(lua_gethookmask(state), 0);
    EXPECT_FALSE(LuaDebugAgentTestAccess::HookInstalled());
    EXPECT_FALSE(LuaDebugAgent::Attach(state)); // once per process
}

} // namespace
} // namespace SnLuaDb
