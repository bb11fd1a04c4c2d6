/*
 * The field without text services: it keeps what needs no editor (focus flag, style word,
 * background colour, scroll bar) and gives the text operations their failure answers. Mouse hooks
 * mark the input handled, and a press goes on to SetFocus, which stores the flag, tells the text
 * services through the virtual TellFocus, then updates the input-focus registry of the window
 * showing the root view. GetValue and SetValue pass the text through the script handlers and reach
 * it by the virtual GetText and SetText, so a derived field that overrides those two gets the
 * value handling unchanged.
 */
#include "elements/RichEditImp.h"

#include "elements/InputFocus.h"
#include "elements/ScrollBar.h"
#include "object/RootViewMgr.h"
#include "object/View.h"
#include "platform/Platform.h"

namespace Sarnic {

// The field adopts the bar's creation reference and holds it for its whole life, so the methods
// below use scrollBar_ without a null test.
RichEditImp::RichEditImp() : scrollBar_(AdoptRef(ScrollBar::CreateInstance()))
{
    // Matches scrollBarEnabled_, which starts false; the two change together in EnableScrollbar.
    scrollBar_->SetVisible(false);
}

RichEditImp::~RichEditImp() = default;

// Visual object ----------------------------------------------------------------------------

bool RichEditImp::Draw(snGraphicCanvas*, const SNRect&, uint8_t)
{
    return false;
}

void RichEditImp::GetValue(SNData& out) const
{
    ApplyGetValueHandler(out, SNData(GetText()));
}

void RichEditImp::SetValue(const SNData& in)
{
    // A handler that fills nothing leaves the value nil, which is refused below.
    SNData value;
    ApplySetValueHandler(value, in);
    // A refused value leaves the current text as it was, because SetText is not reached.
    if (!value.IsString()) {
        const std::string message = std::string("[RichEdit::SetValue] can not convert '") +
                                    value.GetKindName() + "' to string";
        Platform::DebugOutput(message.c_str());
        return;
    }
    SetText(value.ToString().c_str());
}

bool RichEditImp::HandleClick(const SNPoint&, unsigned, bool& handled)
{
    handled = true;
    return false;
}

bool RichEditImp::HandleDblClick(const SNPoint&, unsigned, bool& handled)
{
    handled = true;
    return false;
}

bool RichEditImp::HandleMouseDown(const SNPoint&, unsigned, unsigned, bool& handled)
{
    handled = true;
    // Runs for any button, and again on a field that already has the focus.
    SetFocus(true);
    return false;
}

bool RichEditImp::HandleMouseUp(const SNPoint&, unsigned, unsigned, bool& handled)
{
    handled = true;
    return false;
}

bool RichEditImp::HandleMouseMove(const SNPoint&, bool& handled)
{
    handled = true;
    return false;
}

// Input and focus --------------------------------------------------------------------------

bool RichEditImp::HandleInput(uint32_t, uintptr_t, intptr_t, bool&)
{
    return false;
}

bool RichEditImp::SetFocus(bool focus)
{
    // The flag is stored before TellFocus, so an override that asks IsFocused already sees the new
    // state.
    focused_ = focus;
    // The text services follow the flag even where no window shows the field.
    TellFocus(focus);
    RootWindow* container = FindContainer();
    if (!container)
        return true;
    // Taking the focus replaces whichever object the registry held for this window. Giving it up
    // clears the entry only if it is this field.
    if (focus)
        InputFocus::SetFocusObject(container, this);
    else if (InputFocus::GetFocusObject(container) == this)
        // Only the field that holds the window's focus gives it up: another field's
        // keyboard stays where it is.
        InputFocus::SetFocusObject(container, nullptr);
    return true;
}

void RichEditImp::TellFocus(bool) {}

RootWindow* RichEditImp::FindContainer() const
{
    const UIObject* root = GetRoot();
    // The cast is unchecked: it relies on the topmost object of the tree being a View. A field
    // outside any tree gives null here, and SetFocus then stops after the flag.
    return root ? RootViewMgr::Instance().FindContainer(static_cast<const View*>(root))
                : nullptr;
}

// Text operations without text services ----------------------------------------------------

bool RichEditImp::SetText(const char*)
{
    return false;
}

bool RichEditImp::AddText(const char*, const FontFormat*)
{
    return false;
}

std::string RichEditImp::GetText() const
{
    return std::string();
}

std::string RichEditImp::GetRichText() const
{
    return std::string();
}

bool RichEditImp::SetSel(int32_t, int32_t)
{
    return false;
}

bool RichEditImp::GetSel(int32_t&, int32_t&) const
{
    return false;
}

bool RichEditImp::SetFontSize(int32_t, int32_t)
{
    return false;
}

int32_t RichEditImp::GetFontSize(int32_t) const
{
    return 0;
}

bool RichEditImp::SetFontColor(uint32_t, int32_t)
{
    return false;
}

uint32_t RichEditImp::GetFontColor(int32_t) const
{
    return 0;
}

bool RichEditImp::SetFontType(const char*, int32_t)
{
    return false;
}

std::string RichEditImp::GetFontType(int32_t) const
{
    return std::string();
}

bool RichEditImp::SetFontEffect(uint32_t, int32_t)
{
    return false;
}

uint32_t RichEditImp::GetFontEffect(int32_t) const
{
    return 0;
}

bool RichEditImp::GetFontFormat(SNData&, int32_t) const
{
    return false;
}

bool RichEditImp::ReadFontFormat(FontFormat&, int32_t) const
{
    return false;
}

bool RichEditImp::SetFontFormat(const SNData&, int32_t)
{
    return false;
}

bool RichEditImp::ApplyFontFormat(const FontFormat&, int32_t)
{
    return false;
}

bool RichEditImp::SetLimitText(int32_t)
{
    return false;
}

int32_t RichEditImp::GetLimitText() const
{
    return 0;
}

bool RichEditImp::SetAutoURLDetect(bool)
{
    return false;
}

bool RichEditImp::GetAutoURLDetect() const
{
    return false;
}

void RichEditImp::SetPlainText(bool) {}

bool RichEditImp::IsPlainText() const
{
    return false;
}

// Properties kept by the field -------------------------------------------------------------

bool RichEditImp::SetBgColor(uint32_t color)
{
    bgColor_ = color;
    return true;
}

bool RichEditImp::SetReadOnly(bool readOnly)
{
    // Only the one bit changes: a multi-line field with style 0x4 becomes 0x804 when made
    // read-only and returns to 0x4 afterwards.
    style_ = readOnly ? (style_ | kStyleReadOnly) : (style_ & ~kStyleReadOnly);
    // False means that no text services took the change, not that the bit was kept; GetReadOnly
    // already reports the new state.
    return false;
}

void RichEditImp::EnableScrollbar(bool enable)
{
    scrollBarEnabled_ = enable;
    // Visibility alone changes. The bar keeps its place in the view and its scroll state.
    scrollBar_->SetVisible(enable);
}

bool RichEditImp::SetMultiline(bool multiline)
{
    style_ = multiline ? (style_ | kStyleMultiline) : (style_ & ~kStyleMultiline);
    return false;
}

ScrollBar* RichEditImp::GetScrollBar() const
{
    // A borrowed pointer: the field keeps its own reference, so a caller that needs the bar beyond
    // the field's life must take one.
    return scrollBar_.get();
}

bool RichEditImp::Activate()
{
    return true;
}

} // namespace Sarnic
