/*
 * Exposes the text field to Lua as the script class "Edit". RegisterEditScript names the class and
 * hands over RegisterMethods, which fills the method table with the visual objects' methods and
 * then the field's own. Most entries bind a virtual member of RichEdit directly, so a script call
 * reaches whatever field the platform made. The small functions in between adapt the calls whose
 * script form differs from the C++ one: optional text, out-parameters and a fixed selector.
 */
#include "elements/RichEdit.h"
#include "markup/TemplateScriptValues.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"

namespace Sarnic {

namespace {

// The start and end of a selection, pushed as two integers.
struct TextSelection {
    int32_t start;
    int32_t end;
};

} // namespace

// Lets a bound function return a TextSelection as two Lua results. The specialization has to stand
// before the binding of SelectionOf in RegisterMethods, because that binding needs it.
template <>
struct Stack<TextSelection> {
    static constexpr bool kPushNeverRaises = true;
    static int Push(lua_State* state, const TextSelection& value)
    {
        lua_pushinteger(state, value.start);
        lua_pushinteger(state, value.end);
        // The number of values pushed, start first, so a script can write "local s, e =
        // edit:GetSel()".
        return 2;
    }
};

namespace {

// GetSel(edit): both 0 when the field cannot say.
TextSelection SelectionOf(RichEdit* edit)
{
    TextSelection selection{0, 0};
    // Both values are reset on failure because GetSel fills them by reference and may have written
    // one before it failed.
    if (!edit->GetSel(selection.start, selection.end))
        selection = TextSelection{0, 0};
    return selection;
}

// edit:AddText(text): false for nil; the text takes the selection's format.
bool AddTextForScript(RichEdit* self, OptionalText text)
{
    return text.text && self->AddText(text.text, nullptr);
}

// edit:SetFontFormat(table): the format of the selection.
bool SetSelectionFontFormat(RichEdit* self, SNData table)
{
    // The script passes no selector here, unlike GetFontFormat, which takes one; the default
    // format cannot be changed through this method.
    return self->SetFontFormat(table, RichEdit::kSelectionFormat);
}

// edit:GetFontFormat(selector): the format table, nil when the field cannot say.
SNData FontFormatForScript(RichEdit* self, int32_t selector)
{
    // A failure returns a fresh nil value instead of this local, so the script's nil does not
    // depend on what the call left in it.
    SNData table;
    if (!self->GetFontFormat(table, selector))
        return SNData();
    return table;
}

} // namespace

void RichEdit::RegisterMethods(int tableRef)
{
    UIObject::RegisterMethods(tableRef);
    // The inner parentheses make the whole list one argument, its entries joined by the comma
    // operator; without them each entry would be a separate argument. The member pointers name
    // virtual methods, so each call still dispatches to the override of the actual field.
    RegisterIntoTable(tableRef, (DefWrapper("AddText", &AddTextForScript),
                                 DefWrapper("SetFontFormat", &SetSelectionFontFormat),
                                 DefWrapper("GetFontFormat", &FontFormatForScript),
                                 Def("SetFocus", &RichEdit::SetFocus),
                                 Def("EnableScrollbar", &RichEdit::EnableScrollbar),
                                 Def("SetMultiline", &RichEdit::SetMultiline),
                                 Def("GetRichText", &RichEdit::GetRichText),
                                 Def("GetText", &RichEdit::GetText),
                                 // A plain function that checks its "Edit" argument itself.
                                 Def("GetSel", &SelectionOf),
                                 Def("SetSel", &RichEdit::SetSel),
                                 Def("GetReadOnly", &RichEdit::GetReadOnly),
                                 Def("SetReadOnly", &RichEdit::SetReadOnly),
                                 Def("GetAutoURLDetect", &RichEdit::GetAutoURLDetect),
                                 Def("SetAutoURLDetect", &RichEdit::SetAutoURLDetect),
                                 Def("GetLimitText", &RichEdit::GetLimitText),
                                 Def("SetLimitText", &RichEdit::SetLimitText),
                                 Def("SetText", &RichEdit::SetText),
                                 Def("GetFontType", &RichEdit::GetFontType),
                                 Def("SetFontType", &RichEdit::SetFontType),
                                 Def("GetFontEffect", &RichEdit::GetFontEffect),
                                 Def("SetFontEffect", &RichEdit::SetFontEffect),
                                 Def("GetFontSize", &RichEdit::GetFontSize),
                                 Def("SetFontSize", &RichEdit::SetFontSize),
                                 Def("GetFontColor", &RichEdit::GetFontColor),
                                 Def("SetFontColor", &RichEdit::SetFontColor),
                                 Def("GetBgColor", &RichEdit::GetBgColor),
                                 Def("SetBgColor", &RichEdit::SetBgColor),
                                 DefGetter("GetValue", &RichEdit::GetValue),
                                 Def("SetValue", &RichEdit::SetValue)));
}

void RegisterEditScript()
{
    // Only the function's address is passed here; the method table is filled when the registration
    // calls it with a table.
    RegisterScriptClass(RichEdit::TypeName, &RichEdit::RegisterMethods);
}

} // namespace Sarnic
