// The script classes "HorzScrollBar" and "VertScrollBar", with the same methods. Each
// works on a scroll-bar controller of either axis and, through the view's "__index", on a
// view whose controller is one; anything else is a script error.
#include "controllers/ControllerScript.h"
#include "controllers/ScrollBarController.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

namespace {

ScrollBarController* ResolveScrollBar(lua_State* state)
{
    if (auto* horizontal = ResolveScriptSelf<HScrollBarController>(state))
        return horizontal;
    return ResolveScriptSelf<VScrollBarController>(state);
}

} // namespace

template <>
struct Stack<ScrollBarController*> : ControllerSelfRule<ScrollBarController, &ResolveScrollBar> {};

void ScrollBarController::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("GetPosition", &ScrollBarController::GetPosition),
                                 Def("SetPosition", &ScrollBarController::SetPosition),
                                 Def("GetMin", &ScrollBarController::GetMin),
                                 Def("SetMin", &ScrollBarController::SetMin),
                                 Def("GetMax", &ScrollBarController::GetMax),
                                 Def("SetMax", &ScrollBarController::SetMax)));
}

void RegisterHorzScrollBarScript()
{
    RegisterScriptClass(HScrollBarController::TypeName, &ScrollBarController::RegisterMethods);
}

void RegisterVertScrollBarScript()
{
    RegisterScriptClass(VScrollBarController::TypeName, &ScrollBarController::RegisterMethods);
}

} // namespace Sarnic
