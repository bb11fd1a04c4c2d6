// The script class "Window". Its methods work on a window controller and, through the
// view's "__index", on a view whose controller is one; on anything else they do nothing
// and answer nothing.
#include "controllers/ControllerScript.h"
#include "controllers/WindowController.h"
#include "markup/TemplateScriptValues.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

template <>
struct Stack<WindowController*> : LenientControllerSelfRule<WindowController> {};

namespace {

// nil does nothing; a number is taken as its text; anything else is the argument error.
void SetCaptionOf(WindowController* window, OptionalText caption)
{
    if (caption.text)
        window->SetCaption(caption.text);
}

} // namespace

void WindowController::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (Def("ShowWindow", &WindowController::ShowWindow),
                                 Def("HideWindow", &WindowController::HideWindow),
                                 Def("CloseWindow", &WindowController::CloseWindow),
                                 Def("SetForegroundWindow", &WindowController::SetForegroundWindow),
                                 Def("SetTopMost", &WindowController::SetTopMost),
                                 Def("IsTopMost", &WindowController::IsTopMost),
                                 DefWrapper("SetCaption", &SetCaptionOf)));
}

void RegisterWindowScript()
{
    RegisterScriptClass(WindowController::TypeName, &WindowController::RegisterMethods);
}

} // namespace Sarnic
