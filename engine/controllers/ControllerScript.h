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

// The self rules (script/Stack.h) of controller classes whose methods are bound with the
// registration templates (script/FunctionRegistration.h, which holds the controller for
// the call): the object of a call resolves as above, through Resolve. A class opts in with
//
//     template <> struct Stack<C*> : ControllerSelfRule<C> {};
//
// before its registrations. When the object does not resolve, the call raises a script
// error whose value is the top of the stack (the call's last argument).
template <typename C, C* (*Resolve)(lua_State*) = &ResolveScriptSelf<C>>
struct ControllerSelfRule {
    static C* Self(lua_State* state, int, const void*)
    {
        C* self = Resolve(state);
        if (!self)
            lua_error(state);
        return self;
    }
};

// The lenient form: on anything that does not resolve, a method does nothing and answers
// nothing (the window's methods, which scripts call on whatever view they hold).
template <typename C, C* (*Resolve)(lua_State*) = &ResolveScriptSelf<C>>
struct LenientControllerSelfRule {
    static constexpr bool kLenientSelf = true;
    static C* Self(lua_State* state, int, const void*) { return Resolve(state); }
};

} // namespace Sarnic
