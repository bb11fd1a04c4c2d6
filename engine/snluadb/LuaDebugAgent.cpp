#include "snluadb/LuaDebugAgent.h"

#include <cstdio>
#include <utility>

#include "platform/Platform.h"
#include "snluadb/ChannelTool.h"
#include "snluadb/SnapshotCapture.h"

// The hook and everything it calls run inside the scripting library: no object with a
// destructor may live across a call that can raise. The calls here are protected
// (luaL_loadbuffer, lua_pcall, the capture's lua_cpcall) or cannot raise.

namespace {

// Created by the first Attach and never destroyed: the hook may run until the state closes.
LuaDebugAgent* g_agent = nullptr;

constexpr int kHookMask = LUA_MASKCALL | LUA_MASKRET | LUA_MASKLINE;

constexpr int8_t AsByte(LuaDebugAgent::Command command)
{
    return static_cast<int8_t>(command);
}

} // namespace

bool LuaDebugAgent::Attach(lua_State* state)
{
    if (g_agent || !state)
        return false;
    std::unique_ptr<SnLuaDb::DebugTool> tool = SnLuaDb::OpenChannelTool();
    const bool toolWaits = tool != nullptr;
    g_agent = new LuaDebugAgent(std::move(tool));
    if (!toolWaits)
        return false;
    g_agent->Install(state);
    return true;
}

LuaDebugAgent::LuaDebugAgent(std::unique_ptr<SnLuaDb::DebugTool> tool) : tool_(std::move(tool))
{
    if (tool_)
        mode_ = tool_->ReadCommand();
}

void LuaDebugAgent::Install(lua_State* state)
{
    if (!tool_)
        return;
    hooked_ = this;
    lua_sethook(state, &LuaDebugAgent::Hook, kHookMask, 0);
}

void LuaDebugAgent::Remove(lua_State* state)
{
    if (hooked_ != this)
        return;
    lua_sethook(state, nullptr, 0, 0);
    hooked_ = nullptr;
}

void LuaDebugAgent::Hook(lua_State* state, lua_Debug* event)
{
    LuaDebugAgent* agent = hooked_;
    if (!agent)
        return;
    switch (event->event) {
    case LUA_HOOKCALL:
        agent->OnCallOrReturn(+1);
        break;
    case LUA_HOOKRET:
    case LUA_HOOKTAILRET:
        agent->OnCallOrReturn(-1);
        break;
    case LUA_HOOKLINE:
        agent->OnLine(state);
        break;
    default:
        break;
    }
}

void LuaDebugAgent::OnCallOrReturn(int delta)
{
    if (mode_ == AsByte(Command::Terminate)) {
        tool_->Terminate();
        return;
    }
    depth_ += delta;
}

void LuaDebugAgent::OnLine(lua_State* state)
{
    if (mode_ == AsByte(Command::Terminate)) {
        tool_->Terminate();
        return;
    }
    const bool asked = AskTool(state);
    if (WantsStop(asked))
        Break(state);
}

bool LuaDebugAgent::WantsStop(bool asked) const
{
    switch (mode_) {
    case AsByte(Command::StepInto):
        return true;
    case AsByte(Command::StepOver):
        return asked || depth_ <= 0;
    case AsByte(Command::StepOut):
        return asked || depth_ < 0;
    default:
        return asked;
    }
}

bool LuaDebugAgent::AskTool(lua_State* state)
{
    lua_Debug frame;
    if (!lua_getstack(state, 0, &frame))
        return false;
    lua_getinfo(state, "lnuS", &frame);
    // A file's chunk is named "@path"; the tool knows files by their path.
    const char* source = frame.source ? frame.source : "";
    if (*source == '@')
        ++source;
    switch (tool_->AskAboutLine(source, frame.currentline)) {
    case SnLuaDb::DebugTool::Answer::Break:
        return true;
    case SnLuaDb::DebugTool::Answer::Invalid:
        Sarnic::Platform::DebugOutput("identify is invalidate");
        return false;
    default:
        return false;
    }
}

void LuaDebugAgent::Break(lua_State* state)
{
    PublishSnapshot(state);
    mode_ = AsByte(Command::None);
    tool_->WriteCommand(mode_);
    if (HandOver()) {
        depth_ = 0;
        RunStoppedCommands(state);
    }
    tool_->Discard();
}

// The tool's commands while stopped: evaluations and repeated hand-overs, until a command
// that lets the script run (or nobody takes the hand-over).
void LuaDebugAgent::RunStoppedCommands(lua_State* state)
{
    for (;;) {
        mode_ = tool_->ReadCommand();
        if (mode_ == AsByte(Command::Evaluate)) {
            size_t length = 0;
            const char* text = tool_->ReadText(length);
            Evaluate(state, tool_->ReadLevel(), text, length);
            PublishSnapshot(state);
            if (!HandOver())
                return;
            tool_->Discard();
        } else if (mode_ == AsByte(Command::None)) {
            if (!HandOver())
                return;
        } else {
            return;
        }
    }
}

// Without a debugger to take the breakpoint the process would die; the script runs on.
bool LuaDebugAgent::HandOver()
{
    if (tool_->HandOver())
        return true;
    Sarnic::Platform::DebugOutput("no debugger takes the stop: the script continues");
    mode_ = AsByte(Command::Continue);
    return false;
}

void LuaDebugAgent::Evaluate(lua_State* state, int level, const char* text, size_t length)
{
    const int top = lua_gettop(state);
    if (luaL_loadbuffer(state, text, length, "=(evaluation)") == 0) {
        lua_Debug frame;
        if (lua_getstack(state, level, &frame)) {
            lua_getinfo(state, "f", &frame);
            lua_getfenv(state, -1);
            lua_remove(state, -2);
            lua_setfenv(state, -2);
            // Results and errors are dropped: the tool sees the effect in the next snapshot.
            lua_pcall(state, 0, LUA_MULTRET, 0);
        } else {
            char message[64];
            std::snprintf(message, sizeof message, "no stack level %d to evaluate at", level);
            Sarnic::Platform::DebugOutput(message);
        }
    }
    lua_settop(state, top);
}

// The previous snapshot goes first: its block name is still in use until it is discarded.
void LuaDebugAgent::PublishSnapshot(lua_State* state)
{
    tool_->Discard();
    tablesWritten_.Clear();
    SnLuaDb::Snapshot snapshot;
    SnLuaDb::SnapshotCapture::Capture(state, tablesWritten_, snapshot);
    tool_->Publish(snapshot);
}
