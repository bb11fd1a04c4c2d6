#pragma once

#include <lua.hpp>

#include "object/ScriptObject.h"
#include "object/View.h"
#include "script/Stack.h"

// An argument of the script functions that make views.

namespace Sarnic {

// A text that may be left out: nil or nothing gives null; otherwise a string or a number
// (its text), anything else raises the argument error.
struct OptionalText {
    const char* text;
};

template <>
struct Stack<OptionalText> : Detail::PlainArgument<OptionalText> {
    static OptionalText Read(lua_State* state, int position)
    {
        if (lua_isnoneornil(state, position))
            return {nullptr};
        return {luaL_checklstring(state, position, nullptr)};
    }
};

} // namespace Sarnic
