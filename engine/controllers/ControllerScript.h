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

// The self rule (script/Stack.h) of a controller class whose methods are bound with the
// registration templates: the object of a call resolves as above, through Resolve; when it
// does not, the call raises a script error whose value is the top of the stack (the
// call's last argument). A class opts in with
//
//     template <> struct Stack<C*> : ControllerSelfRule<C> {};
//
// before its registrations.
template <typename C, C* (*Resolve)(lua_State*) = &ResolveScriptSelf<C>>
struct ControllerSelfRule {
    static C* Self(lua_State* state, int, const void*)
    {
        C* self = Resolve(state);
        if (!self)
            lua_error(state);
        return self;
    }
    // The reference a running method holds on its controller.
    static void Hold(C* self) { self->AddRef(); }
    static void Let(C* self) { self->Release(); }
};

} // namespace Sarnic
