#pragma once

#include <lua.hpp>

#include "object/ScriptObject.h"
#include "object/View.h"
#include "script/Stack.h"

// Values the script functions that make views pass across the stack.

namespace Sarnic {

// A view made for a script, with its creation reference: the script object that receives
// it takes that reference over, so a view the script drops dies with its script object
// unless something else (a parent, a window) holds it. Null arrives as nil.
struct NewView {
    View* view;
};

template <>
struct Stack<NewView> {
    static int Push(lua_State* state, NewView value)
    {
        PushObject(state, value.view);
        if (value.view)
            value.view->Release();
        return 1;
    }
};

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
