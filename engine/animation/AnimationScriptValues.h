#pragma once

#include <lua.hpp>

#include "object/ScriptObject.h"
#include "object/UIObject.h"

namespace Sarnic {

// A visual object, or nil (or nothing) for none: the argument of "Bind". Any other value
// raises the argument error.
struct OptionalVisual {
    UIObject* object;
};

template <>
struct Stack<OptionalVisual> : Detail::PlainArgument<OptionalVisual> {
    static OptionalVisual Read(lua_State* state, int position)
    {
        if (lua_isnoneornil(state, position))
            return {nullptr};
        return {StackOf<UIObject*>::Read(state, position)};
    }
};

} // namespace Sarnic
