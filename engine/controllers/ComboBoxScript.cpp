// The script class "ComboBox". Its methods work on a combo-box controller and, through the
// view's "__index", on a view whose controller is one; anything else is a script error.
#include "controllers/ComboBoxController.h"
#include "controllers/ControllerScript.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

template <>
struct Stack<ComboBoxController*> : ControllerSelfRule<ComboBoxController> {};

void ComboBoxController::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("GetStyle", &ComboBoxController::GetStyle),
                                 Def("SetStyle", &ComboBoxController::SetStyle)));
}

void RegisterComboBoxScript()
{
    RegisterScriptClass(ComboBoxController::TypeName, &ComboBoxController::RegisterMethods);
}

} // namespace Sarnic
