#include "script/ScriptEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "script/DebugAgentAttach.h"
#include "script/ScriptModule.h"
#include "snIOStub.h"

namespace Sarnic {

void WriteDebugOutput(const char* text)
{
    Platform::DebugOutput(text);
}

// Constant-initialised, so even a message before the engine exists has somewhere to go.
ErrorOutputFunction ErrorOutput = &WriteDebugOutput;

namespace {

// The state that registry references of LuaObj belong to, while it is open. A plain
// pointer: handles may be dropped by destructors that run after the engine is gone.
lua_State* g_openState = nullptr;

// The registry reference of the step runner (ScriptEngine::CallStep), made with the state.
int g_stepRunnerRef = LUA_NOREF;

// Calls the step that CallStep passed as its first two arguments with the rest.
int RunScriptStep(lua_State* state)
{
    const auto step = reinterpret_cast<Detail::ScriptStep>(lua_touserdata(state, 1));
    void* const data = lua_touserdata(state, 2);
    lua_remove(state, 1);
    lua_remove(state, 1);
    return step(state, data);
}

// Opens exactly these six libraries, in this order (scripts get no io table and no module
// loader), and makes the step runner; in a protected call, since each may run out of memory.
int OpenState(lua_State* state)
{
    static const lua_CFunction openers[] = {luaopen_base, luaopen_table, luaopen_string,
                                            luaopen_math, luaopen_debug, luaopen_os};
    for (lua_CFunction open : openers) {
        lua_pushcfunction(state, open);
        lua_call(state, 0, LUA_MULTRET);
        lua_settop(state, 0);
    }
    lua_pushcfunction(state, &RunScriptStep);
    g_stepRunnerRef = luaL_ref(state, LUA_REGISTRYINDEX);
    return 0;
}

void UnrefFromRegistry(int32_t ref)
{
    if (g_openState)
        luaL_unref(g_openState, LUA_REGISTRYINDEX, ref);
}

// The UTF-8 byte-order mark some editors write at the start of a file.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The whole file, zero-terminated; false when it cannot be opened or is empty.
bool ReadWholeFile(const char* path, std::vector<char>& text)
{
    snIOStream* stream = snCreateStub(path, SN_STUB_READ);
    if (!stream)
        return false;
    int size = -1;
    if (stream->seek(stream->handle, 0, SN_STUB_SEEK_END) == 0)
        size = stream->tell(stream->handle);
    if (size <= 0 || stream->seek(stream->handle, 0, SN_STUB_SEEK_SET) != 0) {
        snDeleteStub(stream);
        return false;
    }
    text.assign(static_cast<size_t>(size) + 1, '\0');
    int done = 0;
    while (done < size) {
        const int got = stream->read(stream->handle, text.data() + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    snDeleteStub(stream);
    text[static_cast<size_t>(done)] = '\0';
    return true;
}

struct ChunkRun {
    const char* moduleName; // null: the global table
    const char* text;
    const char* chunkName;
};

// Runs inside RunProtected, because the module steps may run metamethods of the globals.
int RunChunkProtected(lua_State* state)
{
    const auto* run = static_cast<const ChunkRun*>(lua_touserdata(state, 1));
    ScriptEngine& engine = ScriptEngine::Instance();
    if (run->moduleName && !PushModuleTable(state, run->moduleName))
        return 0;
    if (luaL_loadbuffer(state, run->text, std::strlen(run->text), run->chunkName) != 0) {
        engine.ReportError();
        return 0;
    }
    if (run->moduleName) {
        AdoptSharedEnvironment(state, -2);
        lua_pushvalue(state, -2);
        lua_setfenv(state, -2);
    }
    if (lua_pcall(state, 0, 0, 0) != 0)
        engine.ReportError();
    return 0;
}

} // namespace

ScriptEngine& ScriptEngine::Instance()
{
    static ScriptEngine engine;
    return engine;
}

const LuaRef& ScriptEngine::NilHandle()
{
    static const LuaRef nil;
    return nil;
}

void Detail::PushStepRunner(lua_State* state)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, g_stepRunnerRef);
}

ScriptEngine::ScriptEngine()
{
    scriptsDisabled = false;
    state_ = luaL_newstate();
    if (!state_)
        return; // no memory for a state: every operation answers failure
    lua_atpanic(state_, &OnPanic);
    if (lua_cpcall(state_, &OpenState, nullptr) != 0) {
        ErrorOutput("no memory for the script state");
        lua_close(state_);
        state_ = nullptr;
        return;
    }
    AttachDebugAgent(state_);
    ErrorOutput = &WriteDebugOutput;
    g_openState = state_;
    LuaObj::SetReleaseHook(&UnrefFromRegistry);
    NilHandle();
}

ScriptEngine::~ScriptEngine()
{
    Close();
}

void ScriptEngine::Close()
{
    if (!state_)
        return;
    lua_State* closing = state_;
    lua_close(closing);
    state_ = nullptr;
    g_openState = nullptr;
    g_stepRunnerRef = LUA_NOREF;
    LuaObj::SetReleaseHook(nullptr);
    classTables_.clear();
}

bool ScriptEngine::RunString(const char* moduleName, const char* text)
{
    if (scriptsDisabled)
        return true;
    if (text)
        RunChunk(moduleName, text, text);
    return true;
}

bool ScriptEngine::RunFile(const char* moduleName, const char* path)
{
    if (scriptsDisabled)
        return true;
    std::vector<char> text;
    if (!path || !ReadWholeFile(path, text))
        return false;
    const char* start = text.data();
    if (std::strncmp(start, kByteOrderMark, 3) == 0)
        start += 3;
    // "@" marks a file name: messages then read "file.lua:2: ..." rather than
    // [string "file.lua"]:2: ...
    const std::string chunkName = std::string("@") + path;
    RunChunk(moduleName, start, chunkName.c_str());
    return true;
}

void ScriptEngine::RunChunk(const char* moduleName, const char* text, const char* chunkName)
{
    if (!state_)
        return;
    ChunkRun run{moduleName && *moduleName ? moduleName : nullptr, text, chunkName};
    RunProtected(&RunChunkProtected, &run);
}

bool ScriptEngine::RunProtected(lua_CFunction function, void* data)
{
    if (!state_)
        return false;
    if (lua_cpcall(state_, function, data) == 0)
        return true;
    ReportError();
    return false;
}

void ScriptEngine::ReportError()
{
    if (!state_)
        return;
    const char* text = lua_tostring(state_, -1);
    if (text) {
        ErrorOutput(text);
    } else {
        // error() with a table, nil or another value that has no text.
        const std::string described =
            std::string("(error object is a ") + luaL_typename(state_, -1) + " value)";
        ErrorOutput(described.c_str());
    }
    lua_pop(state_, 1);
}

int ScriptEngine::OnPanic(lua_State* state)
{
    // Every engine step runs protected, so this is an engine fault; the scripting library
    // ends the process after it.
    const char* text = lua_tostring(state, -1);
    char message[512];
    std::snprintf(message, sizeof message, "script error outside a protected call: %s",
                  text ? text : "(no message)");
    ErrorOutput(message);
    return 0;
}

void ScriptEngine::AddClassTable(const void* table, const char* typeName, int ref)
{
    classTables_.push_back(ClassTable{table, typeName, ref});
}

bool ScriptEngine::IsClassTable(const void* table) const
{
    return std::any_of(classTables_.begin(), classTables_.end(),
                       [table](const ClassTable& entry) { return entry.table == table; });
}

int ScriptEngine::ClassTableRef(const char* typeName) const
{
    for (const ClassTable& entry : classTables_)
        if (entry.typeName == typeName)
            return entry.ref;
    for (const ClassTable& entry : classTables_)
        if (std::strcmp(entry.typeName, typeName) == 0)
            return entry.ref;
    return LUA_NOREF;
}

const char* ScriptEngine::ClassTableName(const void* table) const
{
    for (const ClassTable& entry : classTables_)
        if (entry.table == table)
            return entry.typeName;
    return "engine object";
}

} // namespace Sarnic
