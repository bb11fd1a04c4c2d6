/*
 * Exposes the text element to scripts: RegisterTextScript registers the class under its type name,
 * with RegisterMethods as the function that fills its method table.
 */
#include "elements/Text.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"

namespace Sarnic {

void Text::RegisterMethods(int tableRef)
{
    UIObject::RegisterMethods(tableRef);
    // GetValue hands its result out through a parameter instead of returning it, hence DefGetter;
    // the other methods take or return plain values and use Def.
    RegisterIntoTable(tableRef, (DefGetter("GetValue", &Text::GetValue),
                                 Def("SetValue", &Text::SetValue),
                                 Def("GetFont", &Text::GetFont),
                                 Def("SetFont", &Text::SetFont),
                                 Def("GetColor", &Text::GetColor),
                                 Def("SetColor", &Text::SetColor),
                                 Def("GetAlign", &Text::GetAlign),
                                 Def("SetAlign", &Text::SetAlign)));
}

void RegisterTextScript()
{
    RegisterScriptClass(Text::TypeName, &Text::RegisterMethods);
}

} // namespace Sarnic
