#pragma once

#include <lua.hpp>

namespace Sarnic {

class Controller;

// The controller that the first argument ("self") of a method of a controller script class
// stands for: a script object of the class itself, or a view whose controller is one (the
// view's "__index" hands controller methods to views). Null for anything else, which the
// method answers in its class's way. Never raises.
Controller* ResolveScriptController(lua_State* state, const char* typeName);

// The same, typed: C is the controller class with the script class C::TypeName.
template <typename C>
C* ResolveScriptSelf(lua_State* state)
{
    return static_cast<C*>(ResolveScriptController(state, C::TypeName));
}

} // namespace Sarnic
