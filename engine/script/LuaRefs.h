#pragma once

#include "core/LuaObj.h"

struct lua_State;

namespace Sarnic {

// heap_obj<LuaObj> handles on script values, all on the registry of the one state.

// A new handle holding a registry reference to the value at the index; nil or a missing
// value gives a handle holding the nil reference.
LuaRef RefValue(lua_State* state, int index);

// Pushes the referenced value: nil for an empty handle or the nil reference.
void PushRef(lua_State* state, const LuaRef& handle);

// A handle counts as nil when it is empty or holds the nil reference.
inline bool IsNilRef(const LuaRef& handle)
{
    return !handle || handle->IsNil();
}

} // namespace Sarnic
