/*
 * Turns an "Edit" markup element into a field and puts it into the view being read. ReadNewField
 * creates the field from the tag, lets the view adopt it, places its scroll bar and activates it
 * last; ReReadField applies an element to a field that already exists. Read does the attribute
 * work in a fixed order: those of every visual object, then colours and font, then behaviour, and
 * the text at the very end. An absent attribute mostly leaves the field's current setting alone.
 */
#include "elements/RichEditSerializer.h"

#include <cctype>
#include <string>

#include "core/RefPtr.h"
#include "core/TextScan.h"
#include "elements/RichEdit.h"
#include "elements/ScrollBar.h"
#include "markup/AttributeReaders.h"
#include "markup/ElementIndex.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

namespace Sarnic {

namespace {

// Only the text is lowered, so the word must be given in lower case. The cast to unsigned char is
// needed because tolower is undefined for negative char values.
bool EqualsIgnoringCase(const char* text, const char* word)
{
    for (; *text && *word; ++text, ++word) {
        if (std::tolower(static_cast<unsigned char>(*text)) != *word)
            return false;
    }
    // Both must end together: "fals" against "false" leaves the loop with the word at 'e' and
    // compares unequal.
    return *text == *word;
}

// "%x": false when no hexadecimal number follows the blanks.
bool ScanHex(const char* text, uint32_t& value)
{
    const char* end = nullptr;
    const uint32_t scanned = TextScan::Hex32(text, &end);
    // An end that has not moved means nothing was scanned; value then keeps what the caller had in
    // it.
    if (end == text)
        return false;
    value = scanned;
    return true;
}

bool ScanDecimal(const char* text, int32_t& value)
{
    return TextScan::DecimalField(text, value, nullptr);
}

// "false" and "0" are false; "true" and every other text are true.
bool ReadsAsShown(const char* text)
{
    // Differs from ReadsAsOn for unknown words: "yes" shows the scroll bar but does not turn on
    // multi-line.
    return !EqualsIgnoringCase(text, "false") && !EqualsIgnoringCase(text, "0");
}

// "true" and "1" are true; every other text is false.
bool ReadsAsOn(const char* text)
{
    return EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "1");
}

// Each backslash followed by the letter r becomes one carriage return.
std::string WithParagraphBreaks(const char* text)
{
    std::string result;
    for (const char* p = text; *p; ++p) {
        // Looking one character ahead stays inside the string, since a final backslash is followed
        // by the terminator and is copied as it is. There is no escape for the backslash itself:
        // of two backslashes before an r, the first is copied and the second makes the break.
        if (p[0] == '\\' && p[1] == 'r') {
            result += '\r';
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

void ReadFont(const snOrvixTag* element, RichEdit& edit)
{
    // Both variables are shared by several attributes, but each is used only after its own scan
    // succeeded, so no value carries over.
    uint32_t hex = 0;
    int32_t number = 0;
    if (const char* text = snGetOrvixTagAttr(element, "bgcolor"); text && ScanHex(text, hex))
        edit.SetBgColor(hex);
    if (const char* text = snGetOrvixTagAttr(element, "fontcolor"); text && ScanHex(text, hex))
        edit.SetFontColor(hex, RichEdit::kDefaultFormat);
    if (const char* text = snGetOrvixTagAttr(element, "fontsize"); text && ScanDecimal(text, number))
        edit.SetFontSize(number, RichEdit::kDefaultFormat);
    if (const char* text = snGetOrvixTagAttr(element, "fontface"))
        edit.SetFontType(text, RichEdit::kDefaultFormat);
    if (const char* text = snGetOrvixTagAttr(element, "fonteffects"); text && ScanDecimal(text, number))
        edit.SetFontEffect(static_cast<uint32_t>(number), RichEdit::kDefaultFormat);
}

void ReadProperties(const snOrvixTag* element, RichEdit& edit)
{
    int32_t number = 0;
    if (const char* text = snGetOrvixTagAttr(element, "readonly"); text && ScanDecimal(text, number))
        edit.SetReadOnly(number != 0);
    if (const char* text = snGetOrvixTagAttr(element, "scrollbar"))
        edit.EnableScrollbar(ReadsAsShown(text));
    if (const char* text = snGetOrvixTagAttr(element, "multiline"))
        edit.SetMultiline(ReadsAsOn(text));
    if (const char* text = snGetOrvixTagAttr(element, "urldetect"))
        edit.SetAutoURLDetect(ReadsAsOn(text));
    // 0 stands for an absent attribute, so a limit of 0 or below leaves the field's limit
    // unchanged.
    const int32_t limit = GetAttrInt("limit", element, 0);
    if (limit > 0)
        edit.SetLimitText(limit);
    // Must come before the value, because the text services change the mode only while the field
    // is empty. Without the attribute the current mode is set again.
    edit.SetPlainText(GetAttrBool("plaintext", element, edit.IsPlainText()));
    if (const char* text = snGetOrvixTagAttr(element, "value"))
        edit.SetText(WithParagraphBreaks(text).c_str());
}

void ReadNewField(const snOrvixTag* element, ViewReading& reading)
{
    // This reference keeps the field alive to the end of the function, whether or not the view
    // took it.
    const RefPtr<RichEdit> field =
        AdoptRef(RichEditSerializer::CreateFromTag(snGetOrvixTagName(element), element));
    if (!field)
        return;
    reading.AdoptChild(field, element);
    View& view = reading.GetView();
    // A field that did not end up in this view gets no scroll bar and is not activated.
    if (field->GetParent() != &view)
        return;
    // The bar is placed from the field's rectangle, so this follows the reading of the field's
    // attributes.
    AddScrollBarBeside(view, *field->GetScrollBar(), *field);
    field->Activate();
}

UIObject* ReReadField(UIObject* child, const snOrvixTag* element, CreateViewCallback)
{
    // Neither the scroll bar nor the activation is repeated; ReadNewField did both when the field
    // was made.
    return RichEditSerializer::ReadInto(child, element);
}

} // namespace

void RichEditSerializer::Read(const snOrvixTag* element, RichEdit* edit) const
{
    if (!edit)
        return;
    // The shared attributes go first, so the field already has them when its own are applied.
    UIObjectSerializer::Read(element, edit);
    ReadFont(element, *edit);
    ReadProperties(element, *edit);
}

void RegisterEditReader()
{
    RegisterViewPartReader(ElementKind::EDIT, ViewPartReader{&ReadNewField, &ReReadField});
}

} // namespace Sarnic
