// The script class "Template".
#include "markup/Template.h"
#include "markup/TemplateScriptValues.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"

namespace Sarnic {

namespace {

// template:CreateView([name]): a new view from the template's markup, nil without markup.
RefPtr<View> CreateViewForScript(Template* self, OptionalText name)
{
    return AdoptRef(self->CreateView(name.text));
}

} // namespace

void Template::RegisterMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, DefWrapper("CreateView", &CreateViewForScript));
}

void RegisterTemplateScript()
{
    RegisterScriptClass(Template::TypeName, &Template::RegisterMethods);
}

} // namespace Sarnic
