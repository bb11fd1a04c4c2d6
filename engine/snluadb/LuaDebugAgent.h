#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <lua.hpp>

#include "snluadb/CommandBlock.h"
#include "snluadb/DebugTool.h"
#include "snluadb/TablesWritten.h"

// The script debugger agent: stops scripts at lines for an outside debugger tool, steps,
// publishes snapshots of the stack and variables, evaluates text in a stopped frame, and
// ends the process on request.
//
// Attach joins it to the engine's state once: without a tool waiting for this process it
// installs no hook, so scripts run as if it did not exist.
class LuaDebugAgent {
public:
    // The modes: the last command read from the tool (any other value runs like Continue).
    using Command = SnLuaDb::Command;

    // Creates the process's agent on the first call and opens the tool's channel; installs
    // the hook (call, return and line events) when a tool is waiting. False on later calls
    // and without a tool.
    static bool Attach(lua_State* state);

    // An agent with its tool; the mode starts as the tool's command byte, so a tool can ask
    // for a stop at the first line.
    explicit LuaDebugAgent(std::unique_ptr<SnLuaDb::DebugTool> tool);
    LuaDebugAgent(const LuaDebugAgent&) = delete;
    LuaDebugAgent& operator=(const LuaDebugAgent&) = delete;

    // Hooks the state with this agent (one hooked agent per process); Remove takes it off.
    void Install(lua_State* state);
    void Remove(lua_State* state);

private:
    friend struct LuaDebugAgentTestAccess;

    static void Hook(lua_State* state, lua_Debug* event);
    void OnCallOrReturn(int delta);
    void OnLine(lua_State* state);
    bool AskTool(lua_State* state);
    bool WantsStop(bool asked) const;
    void Break(lua_State* state);
    void RunStoppedCommands(lua_State* state);
    void Evaluate(lua_State* state, int level, const char* text, size_t length);
    void PublishSnapshot(lua_State* state);
    bool HandOver();

    std::unique_ptr<SnLuaDb::DebugTool> tool_;
    SnLuaDb::TablesWritten tablesWritten_;
    int32_t mode_ = 0;
    int32_t depth_ = 0;

    // The agent whose hook is installed.
    static inline LuaDebugAgent* hooked_ = nullptr;
};
