/*
 * Exposes Image to scripts: the base class fills the method table first, then GetValue and
 * SetValue are added under the type's name.
 */
#include "elements/Image.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"

namespace Sarnic {

void Image::RegisterMethods(int tableRef)
{
    UIObject::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, (DefGetter("GetValue", &Image::GetValue),
                                 Def("SetValue", &Image::SetValue)));
}

void RegisterImageScript()
{
    RegisterScriptClass(Image::TypeName, &Image::RegisterMethods);
}

} // namespace Sarnic
