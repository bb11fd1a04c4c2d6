// The operations on script values of the ScriptEngine: compiling, finding and calling
// functions and taking their results.
#include <cstdio>
#include <cstring>
#include <string>

#include "script/DataConversion.h"
#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// Carries the name into the protected lookup and the outcome back out. It sits in the caller's
// frame and holds only plain values, so an error that jumps out of the lookup skips no destructor.
// lastSegment points into name and is not terminated at the dot, hence the separate length.
struct Lookup {
    const char* name;
    int ref = LUA_NOREF;
    const char* lastSegment = nullptr;
    size_t lastLength = 0;
    bool notFunction = false;
};

// Walks the segments from the globals with lua_gettable, so module tables fall through to
// the globals; runs protected, because any metamethod on the way may raise.
int FindFunctionProtected(lua_State* state)
{
    auto* lookup = static_cast<Lookup*>(lua_touserdata(state, 1));
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    const char* segment = lookup->name;
    for (;;) {
        // A containing value that is not a table ends the lookup like a missing segment.
        if (!lua_istable(state, -1))
            return 0;
        const char* dot = std::strchr(segment, '.');
        const size_t length = dot ? static_cast<size_t>(dot - segment) : std::strlen(segment);
        lua_pushlstring(state, segment, length);
        lua_gettable(state, -2);
        // Drops the container beneath the value just found, so the stack stays the same height
        // however many segments the name has.
        lua_remove(state, -2);
        if (lua_isnil(state, -1))
            return 0;
        lookup->lastSegment = segment;
        lookup->lastLength = length;
        if (!dot)
            break;
        segment = dot + 1;
    }
    // The registry reference keeps the function reachable after the protected call has dropped its
    // stack.
    if (lua_isfunction(state, -1))
        lookup->ref = luaL_ref(state, LUA_REGISTRYINDEX);
    else
        lookup->notFunction = true;
    return 0;
}

LuaRef HandleFor(int ref)
{
    if (ref == LUA_NOREF || ref == LUA_REFNIL)
        return ScriptEngine::NilHandle();
    return LuaRef::Make(ref);
}

} // namespace

LuaRef ScriptEngine::CompileString(const char* code)
{
    if (!code || !state_)
        return NilHandle();
    int ref = LUA_NOREF;
    auto compile = [code, &ref](lua_State* state) {
        // On failure the compiler's message is on the stack top. Raising it hands it to RunStep,
        // which reports it, and ref stays LUA_NOREF, so the caller gets the nil handle.
        if (luaL_loadstring(state, code) != 0)
            lua_error(state);
        ref = luaL_ref(state, LUA_REGISTRYINDEX);
        return 0;
    };
    RunStep(compile);
    return HandleFor(ref);
}

LuaRef ScriptEngine::FindFunction(const char* dottedName)
{
    FunctionLookup lookup = LookUpFunction(dottedName);
    if (!lookup.problem.empty())
        ErrorOutput(lookup.problem.c_str());
    return lookup.function;
}

ScriptEngine::FunctionLookup ScriptEngine::LookUpFunction(const char* dottedName)
{
    FunctionLookup found{NilHandle(), std::string()};
    if (!dottedName || !state_)
        return found;
    Lookup lookup;
    lookup.name = dottedName;
    // An error from a metamethod is reported here already. It leaves notFunction false and ref at
    // LUA_NOREF, so problem stays empty and FindFunction does not report a second time.
    RunProtected(&FindFunctionProtected, &lookup);
    // For "m.f" where f is a number this gives "f is not a function." The string is built after
    // the protected call, out of reach of its jumps.
    if (lookup.notFunction)
        found.problem = std::string(lookup.lastSegment, lookup.lastLength) + " is not a function.";
    found.function = HandleFor(lookup.ref);
    return found;
}

bool ScriptEngine::CallFunction(LuaRef function, int resultCount, SNData* results)
{
    auto noArguments = [](lua_State*) { return 0; };
    return CallFunctionWith(function, noArguments, resultCount, results);
}

// When the results do not fit, the function is not run at all and the step still ends normally
// with status 0. That is why FinishCall needs resultsFit besides the status.
void ScriptEngine::CallInStep(lua_State* state, int argCount, int resultCount, SNData* results,
                              bool& resultsFit)
{
    // The library does not check that the results fit on the stack.
    resultsFit = lua_checkstack(state, resultCount) != 0;
    if (!resultsFit)
        return;
    lua_call(state, argCount, resultCount);
    CollectResults(resultCount, results);
}

bool ScriptEngine::FinishCall(int status, bool resultsFit, int resultCount)
{
    if (status != 0) {
        ReportError();
        return false;
    }
    if (!resultsFit) {
        char message[80];
        std::snprintf(message, sizeof message, "can not take %d results from a script call",
                      resultCount);
        ErrorOutput(message);
    }
    return resultsFit;
}

void ScriptEngine::CollectResults(int resultCount, SNData* results)
{
    if (!state_ || resultCount <= 0)
        return;
    if (results) {
        // With 5 values on the stack and resultCount 2, first is 4: slot 4 goes to results[0] and
        // slot 5 to results[1].
        const int first = lua_gettop(state_) - resultCount + 1;
        for (int i = 0; i < resultCount; ++i)
            ToData(state_, first + i, results[i]);
    }
    lua_pop(state_, resultCount);
}

} // namespace Sarnic
