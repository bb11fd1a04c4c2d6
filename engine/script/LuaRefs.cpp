/*
 * Converts between stack values and registry references, treating nil separately.
 */
#include "script/LuaRefs.h"

#include <lua.hpp>

namespace Sarnic {

LuaRef RefValue(lua_State* state, int index)
{
    if (lua_isnoneornil(state, index))
        return LuaRef();
    // luaL_ref pops what it stores, so this copy preserves the caller's slot.
    lua_pushvalue(state, index);
    return LuaRef::Make(luaL_ref(state, LUA_REGISTRYINDEX));
}

void PushRef(lua_State* state, const LuaRef& handle)
{
    if (IsNilRef(handle))
        lua_pushnil(state);
    else
        lua_rawgeti(state, LUA_REGISTRYINDEX, handle->GetRef());
}

} // namespace Sarnic
