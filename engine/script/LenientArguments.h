#pragma once

#include <cstdint>

#include <lua.hpp>

#include "script/Stack.h"

namespace Sarnic {

// Arguments that never raise: a method that takes them works with whatever it is given.

// A number or numeric string; anything else, or nothing, counts as 0.
struct LenientInteger {
    int32_t value;
};

template <>
struct Stack<LenientInteger> : Detail::PlainArgument<LenientInteger> {
    static LenientInteger Read(lua_State* state, int position)
    {
        return {static_cast<int32_t>(lua_tointeger(state, position))};
    }
};

// A string or number (its text, valid during the call); anything else, or nothing, is null.
struct LenientText {
    const char* text;
};

template <>
struct Stack<LenientText> : Detail::PlainArgument<LenientText> {
    static LenientText Read(lua_State* state, int position)
    {
        return {lua_isstring(state, position) ? lua_tostring(state, position) : nullptr};
    }
};

} // namespace Sarnic
