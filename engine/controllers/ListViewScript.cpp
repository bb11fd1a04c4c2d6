// The script class "ListView". Its methods work on a list-view controller and, through the
// view's "__index", on a view whose controller is one; anything else is a script error.
#include "controllers/ControllerScript.h"
#include "controllers/ListViewController.h"
#include "object/ScriptObject.h"
#include "object/View.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

template <>
struct Stack<ListViewController*> : ControllerSelfRule<ListViewController> {};

void ListViewController::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    // "AddItem" takes any value (normally a table keyed by child id); the indexes are
    // checked integers.
    RegisterIntoTable(tableRef, (Def("AddItem", &ListViewController::AddItem),
                                 Def("GetItem", &ListViewController::GetItem),
                                 Def("DeleteItem", &ListViewController::DeleteItem),
                                 Def("ClearItems", &ListViewController::ClearItems)));
}

void RegisterListViewScript()
{
    RegisterScriptClass(ListViewController::TypeName, &ListViewController::RegisterMethods);
}

} // namespace Sarnic
