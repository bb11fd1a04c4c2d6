#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/LuaObj.h"
#include "core/SNData.h"
#include "script/BoundFunctionStore.h"

namespace Sarnic {

// Receives the text of every script error (without line feed). The engine points it at the
// debugger output when it creates the script state.
using ErrorOutputFunction = void (*)(const char* text);
extern ErrorOutputFunction ErrorOutput;

// Hands the text to the debugger output (which adds the line feed).
void WriteDebugOutput(const char* text);

// The one script state of the process and the ways the engine runs scripts in it.
//
// Instance() creates it on first use: the Lua 5.1 state with the libraries base, table,
// string, math, debug and os, complete, and no others (no io table, no require or module),
// the debug agent's attach point, and the error output. It closes when the library
// unloads.
//
// No operation raises a script error to its caller: compile and runtime errors are reported
// once through ErrorOutput and answered by the result. Every operation leaves the Lua stack
// as it found it.
class ScriptEngine {
public:
    static ScriptEngine& Instance();

    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // The state; null after Close. The host may call the scripting library on it directly.
    lua_State* GetState() const { return state_; }

    // Load-only mode: once set, RunFile and RunString run nothing and answer true.
    void SetLoadOnly(bool loadOnly) { scriptsDisabled = loadOnly; }
    bool IsLoadOnly() const { return scriptsDisabled; }

    // Run a file's or a text's chunk. An empty or null module name runs it in the global
    // table; a module name runs it in the global table of that name (created when nil),
    // whose missing names fall through to the globals. Both answer true when the chunk was
    // handed to the interpreter, whatever the script did; RunFile answers false only when
    // the file cannot be opened or is empty. A UTF-8 byte-order mark at the start of a file
    // is skipped. The chunk name is the path or the text itself.
    bool RunFile(const char* moduleName, const char* path);
    bool RunString(const char* moduleName, const char* text);

    // lua_close: runs "__gc" of every script object still alive, which gives its engine
    // object back. Afterwards nothing touches a state: calls answer failure (RunString its
    // usual true), handles are dropped without a registry.
    void Close();

    // Script values ------------------------------------------------------------------------

    // Reports the value on the stack top through ErrorOutput and pops it.
    void ReportError();

    // The compiled chunk of the code (chunk name: the code), or the nil handle after a
    // reported compile error or for null code.
    LuaRef CompileString(const char* code);

    // The function under a dotted name ("m.f", "a.b.c"), looked up from the globals with
    // metamethods, or the nil handle. A missing segment or a containing value that is not a
    // table is silent; a final value that is not a function is reported as
    // "<last segment> is not a function.". Errors raised by metamethods are reported.
    LuaRef FindFunction(const char* dottedName);

    // What a silent lookup found: the function, or the nil handle and, when the name holds
    // a value that is not a function, the message FindFunction would have given.
    struct FunctionLookup {
        LuaRef function;
        std::string problem;
    };
    // FindFunction without its report, for callers that say where the name was written.
    FunctionLookup LookUpFunction(const char* dottedName);

    // Calls the function without arguments. Its first resultCount results are stored in
    // results[0..resultCount-1] (when results is not null). False for the nil handle (the
    // state is not touched) and after a reported runtime error.
    bool CallFunction(LuaRef function, int resultCount, SNData* results);

    // Calls the function with the arguments pushArguments(state) pushes, answering their
    // number; otherwise like CallFunction. The pushes run inside the call's protected step,
    // so they may allocate (and run out of memory). Event delivery calls handlers so.
    template <typename PushArguments>
    bool CallFunctionWith(const LuaRef& function, PushArguments& pushArguments, int resultCount,
                          SNData* results);

    // The process-wide handle whose reference is nil.
    static const LuaRef& NilHandle();

    // Protected calls ----------------------------------------------------------------------
    //
    // The scripting library raises its errors with longjmp, which skips C++ destructors and
    // ends the process outside a protected call. So everything the engine does that may
    // raise (a push that allocates, a lookup that runs metamethods, a call into a script)
    // runs as a step of a protected call, and a step keeps only plain values in its own
    // frame: objects with destructors live with its caller, which the jump never leaves.

    // Calls function in a protected call (lua_cpcall) with data as its one argument, a light
    // userdata; its results are dropped. An error it raises is reported and answered false.
    bool RunProtected(lua_CFunction function, void* data);

    // Runs step(state) in a protected call (lua_pcall) on the state, from a running script
    // or from outside one alike, with the argCount values on the stack top as its arguments
    // (at positions 1..argCount). Answers 0 with the values the step answered in their place,
    // or the library's error code with the error value there instead. Never raises.
    template <typename Step>
    static int CallStep(lua_State* state, Step& step, int argCount = 0);

    // CallStep without arguments on the engine's state; its results are dropped, an error is
    // reported and answered false.
    template <typename Step>
    bool RunStep(Step& step);

    // Registration support -----------------------------------------------------------------

    // Copies of bound member-function pointers; they live until the state is gone.
    BoundFunctionStore& BoundFunctions() { return boundFunctions_; }

    // The class method tables made by RegisterScriptClass, by table identity
    // (lua_topointer): only userdata with one of these as class are engine script objects.
    // Each stays referenced (ref) for the life of the state.
    void AddClassTable(const void* table, const char* typeName, int ref);
    bool IsClassTable(const void* table) const;
    // The registry reference of the class table registered with this very type-name
    // constant (compared by identity, as classes are); failing that, of the class
    // registered with the same text (another constant of the same class); or LUA_NOREF.
    int ClassTableRef(const char* typeName) const;
    // The type name of a class table; "engine object" for any other pointer.
    const char* ClassTableName(const void* table) const;

private:
    ScriptEngine();
    ~ScriptEngine();

    void RunChunk(const char* moduleName, const char* text, const char* chunkName);
    // The end of a call step: reports its error, or results that did not fit the stack.
    bool FinishCall(int status, bool resultsFit, int resultCount);
    // In a call step, with the function and its arguments on the top: the call and its
    // results, unless they would not fit on the stack (resultsFit false).
    void CallInStep(lua_State* state, int argCount, int resultCount, SNData* results,
                    bool& resultsFit);
    // In a step: converts the resultCount values on the stack top into results (the deepest
    // into results[0]) and pops them; with null results or resultCount <= 0 it only pops.
    void CollectResults(int resultCount, SNData* results);
    static int OnPanic(lua_State* state);

    struct ClassTable {
        const void* table;
        const char* typeName;
        int ref;
    };

    bool scriptsDisabled = false;
    lua_State* state_ = nullptr;
    std::vector<ClassTable> classTables_;
    // Members outlive the destructor's Close, so methods that run while the state closes
    // still find their bound functions.
    BoundFunctionStore boundFunctions_;
};

namespace Detail {
using ScriptStep = int (*)(lua_State* state, void* step);
// Pushes the engine's one step runner, a C function made with the state: calling it with a
// ScriptStep, its data and the step's arguments runs the step. Pushing it allocates nothing.
void PushStepRunner(lua_State* state);
template <typename Step>
int RunStepOf(lua_State* state, void* step)
{
    return (*static_cast<Step*>(step))(state);
}
} // namespace Detail

template <typename Step>
int ScriptEngine::CallStep(lua_State* state, Step& step, int argCount)
{
    const int first = lua_gettop(state) - argCount + 1;
    Detail::PushStepRunner(state);
    lua_insert(state, first);
    lua_pushlightuserdata(state, reinterpret_cast<void*>(&Detail::RunStepOf<Step>));
    lua_insert(state, first + 1);
    lua_pushlightuserdata(state, &step);
    lua_insert(state, first + 2);
    return lua_pcall(state, argCount + 2, LUA_MULTRET, 0);
}

template <typename PushArguments>
bool ScriptEngine::CallFunctionWith(const LuaRef& function, PushArguments& pushArguments,
                                    int resultCount, SNData* results)
{
    if (!function || function->IsNil() || !state_)
        return false;
    if (resultCount < 0)
        resultCount = 0;
    const int ref = function->GetRef();
    bool resultsFit = true;
    auto call = [&](lua_State* state) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, ref);
        const int argCount = pushArguments(state);
        CallInStep(state, argCount, resultCount, results, resultsFit);
        return 0;
    };
    const int status = CallStep(state_, call);
    return FinishCall(status, resultsFit, resultCount);
}

template <typename Step>
bool ScriptEngine::RunStep(Step& step)
{
    if (!state_)
        return false;
    const int top = lua_gettop(state_);
    if (CallStep(state_, step) != 0) {
        ReportError();
        return false;
    }
    lua_settop(state_, top);
    return true;
}

} // namespace Sarnic
