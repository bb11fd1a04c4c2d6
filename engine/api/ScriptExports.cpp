// The script group: the script state and registry references to engine objects.
#include "snEngine.h"

#include "object/ScriptObject.h"
#include "script/ScriptEngine.h"

extern "C" {

SNENGINE_API snEngineScriptState* SNENGINE_CALL snGetScriptState(void)
{
    return Sarnic::ScriptEngine::Instance().GetState();
}

SNENGINE_API int32_t SNENGINE_CALL snGetLuaObj(snEngineObject* object)
{
    lua_State* state = Sarnic::ScriptEngine::Instance().GetState();
    if (!object || !state)
        return -1;
    // An object without a script class pushes nil, and luaL_ref answers its nil reference.
    Sarnic::PushObject(state, object);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

SNENGINE_API void SNENGINE_CALL snReleaseLuaObj(int32_t reference)
{
    lua_State* state = Sarnic::ScriptEngine::Instance().GetState();
    if (state)
        luaL_unref(state, LUA_REGISTRYINDEX, reference);
}

} // extern "C"
