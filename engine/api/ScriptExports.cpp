// The script group: the script state and registry references to engine objects.
#include "snEngine.h"

#include "object/ScriptObject.h"
#include "script/ScriptEngine.h"

#include <unordered_set>

namespace {

// The references handed to hosts. luaL_unref of a reference that was never handed out (or
// twice) would corrupt the registry's free list, so only these are given back.
std::unordered_set<int32_t>& HostReferences()
{
    static std::unordered_set<int32_t> references;
    return references;
}

} // namespace

extern "C" {

SNENGINE_API snEngineScriptState* SNENGINE_CALL snGetScriptState(void)
{
    return Sarnic::ScriptEngine::Instance().GetState();
}

SNENGINE_API int32_t SNENGINE_CALL snGetLuaObj(snEngineObject* object)
{
    Sarnic::ScriptEngine& engine = Sarnic::ScriptEngine::Instance();
    if (!object || !engine.GetState())
        return -1;
    int32_t reference = LUA_REFNIL;
    // The push allocates, and a failed allocation raises outside any script.
    auto refer = [object, &reference](lua_State* state) {
        // An object without a script class pushes nil, and luaL_ref answers its nil reference.
        Sarnic::PushObject(state, object);
        reference = luaL_ref(state, LUA_REGISTRYINDEX);
        return 0;
    };
    if (!engine.RunStep(refer))
        return -1;
    if (reference != LUA_REFNIL)
        HostReferences().insert(reference);
    return reference;
}

SNENGINE_API void SNENGINE_CALL snReleaseLuaObj(int32_t reference)
{
    lua_State* state = Sarnic::ScriptEngine::Instance().GetState();
    if (!state || HostReferences().erase(reference) == 0)
        return;
    luaL_unref(state, LUA_REGISTRYINDEX, reference);
}

} // extern "C"
