// The script class "CheckBox". Its methods work on a check-box controller and, through the
// view's "__index", on a view whose controller is one; anything else is a script error.
#include "controllers/CheckBoxController.h"
#include "controllers/ControllerScript.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

template <>
struct Stack<CheckBoxController*> : ControllerSelfRule<CheckBoxController> {};

void CheckBoxController::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    // "SetChecked" takes the script truth of its value: only nil and false are false.
    RegisterIntoTable(tableRef, (Def("GetChecked", &CheckBoxController::GetChecked),
                                 Def("SetChecked", &CheckBoxController::SetChecked)));
}

void RegisterCheckBoxScript()
{
    RegisterScriptClass(CheckBoxController::TypeName, &CheckBoxController::RegisterMethods);
}

} // namespace Sarnic
