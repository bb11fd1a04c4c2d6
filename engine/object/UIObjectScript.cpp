/*
 * Fills a class method table with the script methods of visual objects by pairing script names
 * with member functions of UIObject, on top of those that Object registers.
 */
#include "object/ScriptObject.h"
#include "object/UIObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"

// The script methods of every visual class. Points and sizes cross as two integers,
// rectangles (and margins) as left, top, right, bottom.

namespace Sarnic {

// Works on the table it is given and touches no instance, so a derived class can pass its own
// table and add its methods afterwards.
void UIObject::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    // The inner parentheses join the definitions with the comma operator into a single argument.
    // Virtual members such as Update, SetEvent and GetNextObject are still dispatched by the
    // object's real class when called through these pointers, so a view answers with its own
    // override. The setters of position, size and rectangle keep their updateMargin flag after the
    // coordinates: SetRect takes four integers and then the flag. Anchors cross as the sum of
    // their bits, for example 5 for left (1) and right (4).
    RegisterIntoTable(tableRef, (Def("GetPos", &UIObject::GetPos),
                                 Def("SetPos", &UIObject::SetPos),
                                 Def("GetSize", &UIObject::GetSize),
                                 Def("SetSize", &UIObject::SetSize),
                                 Def("GetRect", &UIObject::GetRect),
                                 Def("SetRect", &UIObject::SetRect),
                                 Def("GetMargin", &UIObject::GetMargin),
                                 Def("SetMargin", &UIObject::SetMargin),
                                 Def("GetRootRect", &UIObject::GetRootRect),
                                 Def("GetBlendValue", &UIObject::GetBlendValue),
                                 Def("SetBlendValue", &UIObject::SetBlendValue),
                                 Def("GetVisible", &UIObject::GetVisible),
                                 Def("SetVisible", &UIObject::SetVisible),
                                 Def("GetEnable", &UIObject::GetEnable),
                                 Def("SetEnable", &UIObject::SetEnable),
                                 Def("GetTransparent", &UIObject::GetTransparent),
                                 Def("SetTransparent", &UIObject::SetTransparent),
                                 Def("GetAnchors", &UIObject::GetAnchors),
                                 Def("SetAnchors", &UIObject::SetAnchors),
                                 Def("SetEvent", &UIObject::SetEvent),
                                 Def("GetNextObject", &UIObject::GetNextObject),
                                 Def("GetParent", &UIObject::GetParent),
                                 Def("GetRoot", &UIObject::GetRoot),
                                 Def("Update", &UIObject::Update)));
}

} // namespace Sarnic
