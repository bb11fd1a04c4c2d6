#pragma once

#include <csetjmp>
#include <cstddef>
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

    // Calls the function without arguments. Its first resultCount results are stored in
    // results[0..resultCount-1] (when results is not null). False for the nil handle (the
    // state is not touched) and after a reported runtime error.
    bool CallFunction(LuaRef function, int resultCount, SNData* results);

    // Calls the function that lies below argCount arguments on the stack top and pops them
    // all; otherwise like CallFunction. Event delivery pushes the handler and its
    // arguments, then calls this.
    bool CallPushed(int argCount, int resultCount, SNData* results);

    // Converts the resultCount values on the stack top into results (the deepest into
    // results[0]) and pops them; with null results or resultCount <= 0 it only pops.
    void CollectResults(int resultCount, SNData* results);

    // The process-wide handle whose reference is nil.
    static const LuaRef& NilHandle();

    // Protected calls ----------------------------------------------------------------------

    // Calls function in a protected call (lua_cpcall) with data as its one argument, a light
    // userdata; its results are dropped. An error it raises is reported and answered false.
    // Use it for steps that can run metamethods (lookups and stores in script tables), which
    // may raise from anywhere.
    bool RunProtected(lua_CFunction function, void* data);


    // Runs body with a recovery point. When the body makes the scripting library raise an
    // error while no script runs and no protected call is active (which would otherwise end
    // the process), the error is reported, the stack is emptied and Protect answers false.
    // Inside a running script the body runs as it is: errors reach the script's protected
    // call. Like a call thunk, the body must not hold objects with destructors across calls
    // that can raise.
    template <typename Body>
    bool Protect(Body&& body);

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

    void OpenLibraries();
    void RunChunk(const char* moduleName, const char* text, const char* chunkName);
    bool AtBaseLevel() const;
    void RecoverFromPanic();
    static int OnPanic(lua_State* state);

    struct ClassTable {
        const void* table;
        const char* typeName;
        int ref;
    };

    bool scriptsDisabled = false;
    lua_State* state_ = nullptr;
    // The innermost recovery point of Protect, null when none is armed.
    std::jmp_buf* recovery_ = nullptr;
    std::vector<ClassTable> classTables_;
    // Members outlive the destructor's Close, so methods that run while the state closes
    // still find their bound functions.
    BoundFunctionStore boundFunctions_;
};

template <typename Body>
bool ScriptEngine::Protect(Body&& body)
{
    if (!state_)
        return false;
    if (!AtBaseLevel()) {
        body();
        return true;
    }
    std::jmp_buf* const outer = recovery_;
    std::jmp_buf here;
    recovery_ = &here;
    if (setjmp(here) == 0) {
        body();
        recovery_ = outer;
        return true;
    }
    recovery_ = outer;
    RecoverFromPanic();
    return false;
}

} // namespace Sarnic
