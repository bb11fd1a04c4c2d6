// The script class "Window". Its methods work on a window controller and, through the
// view's "__index", on a view whose controller is one; on anything else they do nothing
// and answer nothing.
#include <lua.hpp>

#include "controllers/ControllerScript.h"
#include "controllers/WindowController.h"
#include "script/Registration.h"

namespace Sarnic {

namespace {

template <void (WindowController::*Method)()>
int CallWindow(lua_State* state)
{
    if (WindowController* window = ResolveScriptSelf<WindowController>(state))
        (window->*Method)();
    return 0;
}

int ScriptSetTopMost(lua_State* state)
{
    if (WindowController* window = ResolveScriptSelf<WindowController>(state))
        window->SetTopMost(lua_toboolean(state, 2) != 0);
    return 0;
}

int ScriptIsTopMost(lua_State* state)
{
    WindowController* window = ResolveScriptSelf<WindowController>(state);
    if (!window)
        return 0;
    lua_pushboolean(state, window->IsTopMost());
    return 1;
}

// nil does nothing; a number is taken as its text; anything else is the argument error
// (no object with a destructor is alive here when it raises).
int ScriptSetCaption(lua_State* state)
{
    WindowController* window = ResolveScriptSelf<WindowController>(state);
    if (!window || lua_isnoneornil(state, 2))
        return 0;
    window->SetCaption(luaL_checkstring(state, 2));
    return 0;
}

} // namespace

void WindowController::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef,
                      (DefLua("ShowWindow", &CallWindow<&WindowController::ShowWindow>),
                       DefLua("HideWindow", &CallWindow<&WindowController::HideWindow>),
                       DefLua("CloseWindow", &CallWindow<&WindowController::CloseWindow>),
                       DefLua("SetForegroundWindow",
                              &CallWindow<&WindowController::SetForegroundWindow>),
                       DefLua("SetTopMost", &ScriptSetTopMost),
                       DefLua("IsTopMost", &ScriptIsTopMost),
                       DefLua("SetCaption", &ScriptSetCaption)));
}

void RegisterWindowScript()
{
    RegisterScriptClass(WindowController::TypeName, &WindowController::RegisterMethods);
}

} // namespace Sarnic
