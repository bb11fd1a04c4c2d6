// The script class "View".
#include <lua.hpp>

#include "object/ScriptObject.h"
#include "object/View.h"
#include "object/ViewParts.h"
#include "script/FunctionRegistration.h"
#include "script/LenientArguments.h"
#include "script/Registration.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// "__index" (view, key): the view's own class first; then, when the view has a controller
// whose class has a class method table, that table's entry, so that every controller
// method can be called on the view itself. Nothing is found: no result, which reads as nil.
// It never raises; no object with a destructor lives here.
int ViewIndex(lua_State* state)
{
    if (!lua_getmetatable(state, 1))
        return 0;
    const void* viewTable = lua_topointer(state, -1);
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (!lua_isnil(state, -1))
        return 1;

    Object* object = ToObjectOfTable(state, 1, viewTable);
    View* view = object && object->CheckType(View::TypeName) ? static_cast<View*>(object) : nullptr;
    const ViewController* controller = view ? view->GetController() : nullptr;
    if (!controller || !controller->GetType())
        return 0;
    lua_getfield(state, LUA_REGISTRYINDEX, controller->GetType());
    if (!lua_istable(state, -1) ||
        !ScriptEngine::Instance().IsClassTable(lua_topointer(state, -1)))
        return 0;
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    return 1;
}

// "DragOut" (view, x, y, text): missing numbers count as 0, a missing text as none.
void DragOutForScript(View* self, LenientInteger x, LenientInteger y, LenientText text)
{
    self->DragOut(x.value, y.value, text.text);
}

} // namespace

void View::RegisterMethods(int tableRef)
{
    UIObject::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (DefGetter("GetValue", &View::GetValue),
                                 Def("SetValue", &View::SetValue),
                                 Def("GetFloating", &View::GetFloating),
                                 Def("SetFloating", &View::SetFloating),
                                 Def("AddChild", &View::AddChild),
                                 Def("DeleteChild", &View::DeleteChild),
                                 Def("GetChild", &View::GetChild),
                                 Def("GetFirstChild", &View::GetFirstChild),
                                 Def("GetLastChild", &View::GetLastChild),
                                 Def("GetNextChild", &View::GetNextChild),
                                 Def("GetController", &View::GetController),
                                 Def("GetTemplate", &View::GetTemplate),
                                 Def("HitTest", &View::HitTest),
                                 Def("LockUpdate", &View::LockUpdate),
                                 Def("UnlockUpdate", &View::UnlockUpdate),
                                 DefWrapper("DragOut", &DragOutForScript),
                                 DefLua("__index", &ViewIndex)));
}

void RegisterViewClass()
{
    RegisterScriptClass(View::TypeName, &View::RegisterMethods);
}

} // namespace Sarnic
