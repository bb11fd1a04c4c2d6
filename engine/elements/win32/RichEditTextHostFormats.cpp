// Character formats and the editing properties of the field.
#include "elements/win32/RichEditTextHost.h"

#include "elements/win32/CharFormat.h"

namespace Sarnic::Windows {

namespace {

// The message parameter of a format selector; false for selectors that name no format.
bool SelectorParam(int32_t selector, WPARAM& param)
{
    if (selector == RichEdit::kDefaultFormat)
        param = SCF_DEFAULT;
    else if (selector == RichEdit::kSelectionFormat)
        param = SCF_SELECTION;
    else
        return false;
    return true;
}

} // namespace

// Character formats ------------------------------------------------------------------------

bool RichEditTextHost::QueryCharFormat(CHARFORMATW& out, int32_t selector) const
{
    // Filled before the selector is checked, so out holds a defined, empty format even when the
    // answer is false.
    out = CharFormat::MakeEmpty();
    WPARAM which = 0;
    return SelectorParam(selector, which) &&
           SUCCEEDED(Send(EM_GETCHARFORMAT, which, reinterpret_cast<LPARAM>(&out)));
}

// The common path of the format setters. Only the attributes named in the format's dwMask change;
// the others keep their values.
bool RichEditTextHost::ApplyCharFormat(const CHARFORMATW& format, int32_t selector)
{
    WPARAM which = 0;
    if (format.cbSize != sizeof(CHARFORMATW) || !SelectorParam(selector, which))
        return false;
    // The message takes a pointer to non-const data through LPARAM, so it gets a copy and the
    // caller's format stays untouched for the merge below.
    CHARFORMATW sent = format;
    if (FAILED(Send(EM_SETCHARFORMAT, which, reinterpret_cast<LPARAM>(&sent))))
        return false;
    if (selector == kDefaultFormat) {
        // The host reports the default format to the text services from now on.
        CharFormat::Merge(charFormat_, format);
        // Sent after the merge, since the notice makes the text services fetch the default format
        // from the host again.
        PropertiesChanged(TXTBIT_CHARFORMATCHANGE, TXTBIT_CHARFORMATCHANGE);
    }
    return true;
}

// On failure out keeps its previous content; AddText therefore resets its record itself.
bool RichEditTextHost::ReadFontFormat(FontFormat& out, int32_t selector) const
{
    CHARFORMATW format;
    if (!QueryCharFormat(format, selector))
        return false;
    out = CharFormat::ToRecord(format);
    return true;
}

bool RichEditTextHost::ApplyFontFormat(const FontFormat& format, int32_t selector)
{
    return ApplyCharFormat(CharFormat::FromRecord(format), selector);
}

bool RichEditTextHost::SetFontSize(int32_t points, int32_t selector)
{
    if (points <= 0)
        return false;
    CHARFORMATW format = CharFormat::MakeEmpty();
    format.dwMask = CFM_SIZE;
    // Heights are in twips, 20 to a point: 12 points become 240.
    format.yHeight = points * 20;
    return ApplyCharFormat(format, selector);
}

int32_t RichEditTextHost::GetFontSize(int32_t selector) const
{
    CHARFORMATW format;
    // The division drops fractions of a point, so a height of 210 twips (10.5 points) reads as 10.
    // A failed query gives 0, which SetFontSize does not accept as a size.
    return QueryCharFormat(format, selector) ? format.yHeight / 20 : 0;
}

bool RichEditTextHost::SetFontColor(uint32_t colorRef, int32_t selector)
{
    CHARFORMATW format = CharFormat::MakeEmpty();
    format.dwMask = CFM_COLOR;
    // No CFE_AUTOCOLOR: the colour is explicit.
    format.crTextColor = colorRef;
    return ApplyCharFormat(format, selector);
}

uint32_t RichEditTextHost::GetFontColor(int32_t selector) const
{
    CHARFORMATW format;
    // A failed query gives 0, which is also the value of black; callers who need to tell them
    // apart should use ReadFontFormat.
    return QueryCharFormat(format, selector) ? format.crTextColor : 0;
}

bool RichEditTextHost::SetFontType(const char* face, int32_t selector)
{
    if (!face)
        return false;
    FontFormat record;
    // With only the face in the mask, size, colour and effects stay as they are.
    record.mask = CFM_FACE;
    record.SetFace(face);
    return ApplyFontFormat(record, selector);
}

std::string RichEditTextHost::GetFontType(int32_t selector) const
{
    FontFormat record;
    return ReadFontFormat(record, selector) ? std::string(record.face) : std::string();
}

bool RichEditTextHost::SetFontEffect(uint32_t effects, int32_t selector)
{
    FontFormat record;
    // The mask covers the whole effects group, not just the bits passed in, so an effect of that
    // group missing from the argument is switched off.
    record.mask = CharFormatBits::kEffects;
    record.effects = effects;
    return ApplyFontFormat(record, selector);
}

uint32_t RichEditTextHost::GetFontEffect(int32_t selector) const
{
    FontFormat record;
    return ReadFontFormat(record, selector) ? record.effects : 0;
}

bool RichEditTextHost::GetFontFormat(SNData& out, int32_t selector) const
{
    CHARFORMATW format;
    if (!QueryCharFormat(format, selector))
        return false;
    out = CharFormat::ToTable(format);
    return true;
}

bool RichEditTextHost::SetFontFormat(const SNData& table, int32_t selector)
{
    // Testing services_ first spares converting the table when there is nothing to apply it to.
    return services_ && ApplyCharFormat(CharFormat::FromTable(table), selector);
}

// Properties -------------------------------------------------------------------------------

bool RichEditTextHost::SetLimitText(int32_t limit)
{
    return SUCCEEDED(Send(EM_EXLIMITTEXT, 0, limit));
}

int32_t RichEditTextHost::GetLimitText() const
{
    LRESULT limit = 0;
    return SUCCEEDED(Send(EM_GETLIMITTEXT, 0, 0, &limit)) ? static_cast<int32_t>(limit) : 0;
}

bool RichEditTextHost::SetAutoURLDetect(bool detect)
{
    return SUCCEEDED(Send(EM_AUTOURLDETECT, detect ? 1 : 0, 0));
}

bool RichEditTextHost::GetAutoURLDetect() const
{
    LRESULT detect = 0;
    return SUCCEEDED(Send(EM_GETAUTOURLDETECT, 0, 0, &detect)) && detect != 0;
}

bool RichEditTextHost::SetReadOnly(bool readOnly)
{
    // The base class keeps the flag that GetReadOnly answers and that hides the caret in
    // DrawCaret. It is stored even when there are no text services and the result is false.
    RichEditImp::SetReadOnly(readOnly);
    return PropertiesChanged(TXTBIT_READONLY, readOnly ? TXTBIT_READONLY : 0);
}

void RichEditTextHost::EnableScrollbar(bool enable)
{
    PropertiesChanged(TXTBIT_SCROLLBARCHANGE, TXTBIT_SCROLLBARCHANGE);
    RichEditImp::EnableScrollbar(enable);
}

bool RichEditTextHost::SetMultiline(bool multiline)
{
    RichEditImp::SetMultiline(multiline);
    // Updated before the notices, so that the host's own record already agrees when the text
    // services react. The scroll bars are announced separately because they depend on the field
    // having several lines, and only that second notice decides the result.
    propertyBits_ = multiline ? (propertyBits_ | TXTBIT_MULTILINE)
                              : (propertyBits_ & ~static_cast<DWORD>(TXTBIT_MULTILINE));
    PropertiesChanged(TXTBIT_MULTILINE, multiline ? TXTBIT_MULTILINE : 0);
    return PropertiesChanged(TXTBIT_SCROLLBARCHANGE, TXTBIT_SCROLLBARCHANGE);
}

void RichEditTextHost::SetPlainText(bool plain)
{
    // The mode word also holds undo and code page bits, so it is read first and only the rich or
    // plain choice is exchanged: 42 (rich 2, multilevel undo 8, multiple code pages 32) becomes 41
    // for plain text. Rich edit accepts a new mode only while the field is empty, so it has to be
    // chosen before any text is set.
    LRESULT mode = 0;
    if (FAILED(Send(EM_GETTEXTMODE, 0, 0, &mode)))
        return;
    if (plain)
        mode = (mode & ~static_cast<LRESULT>(TM_RICHTEXT)) | TM_PLAINTEXT;
    else
        mode = (mode & ~static_cast<LRESULT>(TM_PLAINTEXT)) | TM_RICHTEXT;
    Send(EM_SETTEXTMODE, static_cast<WPARAM>(mode), 0);
}

bool RichEditTextHost::IsPlainText() const
{
    LRESULT mode = 0;
    // A failed query counts as rich text.
    return SUCCEEDED(Send(EM_GETTEXTMODE, 0, 0, &mode)) && (mode & TM_PLAINTEXT) != 0;
}

} // namespace Sarnic::Windows
