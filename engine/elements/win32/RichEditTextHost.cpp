// The field's life, its text and selection, activation and size.
#include "elements/win32/RichEditTextHost.h"

#include <oleauto.h>

#include <algorithm>
#include <vector>

#include "core/Utf.h"
#include "elements/ScrollBar.h"
#include "elements/win32/CharFormat.h"
#include "object/Timer.h"
#include "platform/SystemFacts.h"

namespace Sarnic {

RichEdit* Creator<RichEdit>::CreateInstance()
{
    return new Windows::RichEditTextHost;
}

namespace Windows {

namespace {

static_assert(RichEditImp::kStyleMultiline == ES_MULTILINE &&
                  RichEditImp::kStyleReadOnly == ES_READONLY,
              "the style word carries the Windows edit styles");

// The notifications the field asks for: changes and selection changes (received and
// ignored) and links, which it opens.
constexpr LPARAM kEventMask = ENM_CHANGE | ENM_SELCHANGE | ENM_LINK;
// An inch is 25.4 mm, which makes 2540 units of 0.01 mm.
constexpr int kHimetricPerInch = 2540;

} // namespace

RichEditTextHost::RichEditTextHost()
    : charFormat_(CharFormat::MakeDefault()),
      paraFormat_(CharFormat::MakeDefaultParagraph()),
      caretTimer_(AdoptRef(Timer::CreateInstance()))
{
    // The text services measure text while they are being created, so they get a device
    // context from the start.
    surface_.Create(1, 1);
    // Creation yields a plain IUnknown, which is released once ITextServices has been queried from
    // it; services_ then keeps its own reference. If either step fails, services_ stays null and
    // the field lives on without text services, which is why the methods below test for it.
    IUnknown* unknown = nullptr;
    if (SUCCEEDED(TextServicesLibrary::Create(this, &unknown)) && unknown) {
        unknown->QueryInterface(TextServicesLibrary::kTextServicesId,
                                reinterpret_cast<void**>(services_.Receive()));
        unknown->Release();
    }
    // The present mask is read and extended rather than replaced, so events that are already
    // enabled stay enabled. When it cannot be read, nothing is set.
    LRESULT mask = 0;
    if (SUCCEEDED(Send(EM_GETEVENTMASK, 0, 0, &mask)))
        Send(EM_SETEVENTMASK, 0, mask | kEventMask);
    caretTimer_->SetInterval(Platform::CaretBlinkTime());
    caretTimer_->OnTick.Add(MakeDelegate(this, &RichEditTextHost::BlinkCaret));
}

RichEditTextHost::~RichEditTextHost()
{
    // The timer is reference counted and may outlive the field, so stopping it is not enough: the
    // delegate bound to this object has to go too.
    caretTimer_->Stop();
    caretTimer_->OnTick.Remove(MakeDelegate(this, &RichEditTextHost::BlinkCaret));
    // The counterpart of the Add calls in Activate; a handler added there needs its Remove here,
    // or the scroll bar keeps a delegate to a destroyed field.
    if (ScrollBar* bar = GetScrollBar()) {
        bar->OnPageUp.Remove(MakeDelegate(this, &RichEditTextHost::ScrollPageUp));
        bar->OnPageDown.Remove(MakeDelegate(this, &RichEditTextHost::ScrollPageDown));
        bar->OnLineUp.Remove(MakeDelegate(this, &RichEditTextHost::ScrollLineUp));
        bar->OnLineDown.Remove(MakeDelegate(this, &RichEditTextHost::ScrollLineDown));
    }
    // The text services call back into the host while they go.
    services_.Reset();
    DeleteCaretBitmap();
}

// The HRESULT only says whether the text services took the message. What the message itself
// answered arrives in result, which may be null when the caller has no use for it.
HRESULT RichEditTextHost::Send(UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT* result) const
{
    if (!services_)
        return E_FAIL;
    LRESULT ignored = 0;
    return services_->TxSendMessage(message, wParam, lParam, result ? result : &ignored);
}

// The mask names the bits that changed and bits carries their new values. Pure change notices,
// such as a new client rectangle, pass the same bits in both.
bool RichEditTextHost::PropertiesChanged(DWORD mask, DWORD bits)
{
    return services_ && SUCCEEDED(services_->OnTxPropertyBitsChange(mask, bits));
}

// Text and selection -----------------------------------------------------------------------

bool RichEditTextHost::SetText(const char* text)
{
    if (!text || !services_)
        return false;
    // The temporary string lives until the end of this statement, so its characters stay valid for
    // the whole call.
    return SUCCEEDED(services_->TxSetText(AsWide(ToWideChar(text))));
}

std::string RichEditTextHost::GetText() const
{
    // The text services allocate the BSTR and the caller owns it, so it is freed after the
    // conversion has copied it.
    BSTR text = nullptr;
    if (!services_ || FAILED(services_->TxGetText(&text)) || !text)
        return std::string();
    std::string result = ToMultiByte(FromWide(text));
    SysFreeString(text);
    return result;
}

// Returns characters only, without any formatting codes, despite the name. It differs from GetText
// in asking by message, in two steps: first the length, then the text into a buffer of that size.
std::string RichEditTextHost::GetRichText() const
{
    // Code page 1200 is UTF-16, used for both queries so that the length counts the same units the
    // buffer holds.
    GETTEXTLENGTHEX lengthQuery{GTL_DEFAULT, 1200};
    LRESULT length = 0;
    if (FAILED(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0, &length)) ||
        length <= 0)
        return std::string();
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    GETTEXTEX textQuery{};
    // The size is in bytes and includes the terminator: 10 characters give a buffer of 11 units
    // and a cb of 22.
    textQuery.cb = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    textQuery.flags = GT_DEFAULT;
    textQuery.codepage = 1200;
    if (FAILED(Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&textQuery),
                    reinterpret_cast<LPARAM>(buffer.data()))))
        return std::string();
    // Ends the text inside the buffer whatever was written to it, since the conversion below gets
    // only a pointer.
    buffer.back() = L'\0';
    return ToMultiByte(FromWide(buffer.data()));
}

// A bare caret has start equal to end. On failure both arguments keep their values, so callers set
// them beforehand.
bool RichEditTextHost::GetSel(int32_t& start, int32_t& end) const
{
    CHARRANGE range{0, 0};
    if (FAILED(Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range))))
        return false;
    start = range.cpMin;
    end = range.cpMax;
    return true;
}

bool RichEditTextHost::SetSel(int32_t start, int32_t end)
{
    CHARRANGE range{start, end};
    return SUCCEEDED(Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range)));
}

// Replaces the selection by the text, selects what was inserted to format it, and leaves the caret
// behind it. With 3 to 5 selected, "abc" goes in at 3, the range 3 to 6 is formatted and the caret
// ends at 6.
bool RichEditTextHost::AddText(const char* text, const FontFormat* format)
{
    if (!services_ || !text)
        return false;
    std::u16string wide = ToWideChar(text);
    // A lone carriage return is a paragraph break, which the text services write as both.
    if (wide == u"\r")
        wide = u"\r\n";
    int32_t start = 0;
    int32_t end = 0;
    GetSel(start, end);
    // Without a given format the text takes the selection's. It has to be read now, because the
    // replacement below changes the selection.
    FontFormat record;
    if (format)
        record = *format;
    else if (!ReadFontFormat(record, kSelectionFormat))
        record = FontFormat();
    // TRUE lets the user undo the insertion.
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(AsWide(wide)));
    // The end is asked for instead of computed from the length of the text, as the text services
    // may store line breaks differently or stop at the text limit.
    int32_t insertedStart = 0;
    int32_t insertedEnd = 0;
    GetSel(insertedStart, insertedEnd);
    SetSel(start, insertedEnd);
    ApplyFontFormat(record, kSelectionFormat);
    SetSel(insertedEnd, insertedEnd);
    return true;
}

std::u16string RichEditTextHost::GetTextRange(int32_t first, int32_t end) const
{
    BSTR text = nullptr;
    if (!services_ || FAILED(services_->TxGetText(&text)) || !text)
        return std::u16string();
    // The BSTR's own length is used, so a null character within the text does not cut it short.
    const std::u16string whole(FromWide(text), SysStringLen(text));
    SysFreeString(text);
    // For the text "link", 1 to 3 gives "in", while an end of 5 gives nothing rather than a
    // shortened range.
    if (first < 0 || end < first || static_cast<size_t>(end) > whole.size())
        return std::u16string();
    return whole.substr(static_cast<size_t>(first), static_cast<size_t>(end - first));
}

// Activation and size ----------------------------------------------------------------------

void RichEditTextHost::SizeSurface()
{
    const SNSize size = GetSize();
    surface_.Create(std::max(size.cx, 1), std::max(size.cy, 1));
    // After a failed Create there is no device context; both resolutions are then 0 and so is the
    // extent, which also avoids a division by zero.
    HDC dc = surface_.GetDeviceContext();
    const int dpiX = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
    const int dpiY = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
    const SNRect rect = GetRect();
    // At 96 dots per inch a width of 192 pixels becomes 192 * 2540 / 96 = 5080, or 50.8 mm.
    extent_.cx = dpiX ? MulDiv(rect.Width(), kHimetricPerInch, dpiX) : 0;
    extent_.cy = dpiY ? MulDiv(rect.Height(), kHimetricPerInch, dpiY) : 0;
}

bool RichEditTextHost::Activate()
{
    // The bitmap and the extent must fit the field before activation, during which the text
    // services may ask the host for them.
    SizeSurface();
    if (services_) {
        // The client rectangle the host reports: the bitmap's, at (0, 0).
        const SNSize size = GetSize();
        const RECT client{0, 0, size.cx, size.cy};
        services_->OnTxInPlaceActivate(&client);
        services_->OnTxUIActivate();
    }
    if (ScrollBar* bar = GetScrollBar()) {
        bar->OnPageUp.Add(MakeDelegate(this, &RichEditTextHost::ScrollPageUp));
        bar->OnPageDown.Add(MakeDelegate(this, &RichEditTextHost::ScrollPageDown));
        bar->OnLineUp.Add(MakeDelegate(this, &RichEditTextHost::ScrollLineUp));
        bar->OnLineDown.Add(MakeDelegate(this, &RichEditTextHost::ScrollLineDown));
    }
    FeedScrollBar();
    return true;
}

void RichEditTextHost::OnSizeChanged(const SNSize& oldSize, const SNSize& newSize)
{
    // Renewed before the notice below, so that text services which query the host in response get
    // the new size.
    SizeSurface();
    PropertiesChanged(TXTBIT_CLIENTRECTCHANGE | TXTBIT_EXTENTCHANGE,
                      TXTBIT_CLIENTRECTCHANGE | TXTBIT_EXTENTCHANGE);
    RichEditImp::OnSizeChanged(oldSize, newSize);
}

// Scrolling --------------------------------------------------------------------------------

void RichEditTextHost::FeedScrollBar()
{
    // Without a bar, text services or a readable scroll state the bar is left as it was.
    ScrollBar* bar = GetScrollBar();
    LONG minPos = 0;
    LONG maxPos = 0;
    LONG pos = 0;
    LONG page = 0;
    BOOL enabled = FALSE;
    if (!bar || !services_ ||
        FAILED(services_->TxGetVScroll(&minPos, &maxPos, &pos, &page, &enabled)))
        return;
    // Pixels of the laid-out text; a text that fits shows no thumb.
    const LONG range = maxPos - minPos;
    if (range <= 0 || page <= 0 || page > range) {
        bar->SetScrollState(0, 0, 0);
        return;
    }
    // The position is made relative to the start of the range and the thumb's end is kept within
    // it: with a range of 500, a position of 450 and a page of 100, the thumb runs from 450 to
    // 500.
    const LONG start = std::clamp<LONG>(pos - minPos, 0, range);
    bar->SetScrollState(range, start, std::min<LONG>(start + page, range));
}

// The text services do the moving and stop at the ends of the text; the bar is then set from their
// state, never moved by itself. The line and page codes need no position, so the code alone fills
// wParam.
void RichEditTextHost::Scroll(WPARAM code)
{
    Send(WM_VSCROLL, code, 0);
    FeedScrollBar();
}

void RichEditTextHost::ScrollPageUp(ScrollBar*)
{
    Scroll(SB_PAGEUP);
}

void RichEditTextHost::ScrollPageDown(ScrollBar*)
{
    Scroll(SB_PAGEDOWN);
}

void RichEditTextHost::ScrollLineUp(ScrollBar*)
{
    Scroll(SB_LINEUP);
}

void RichEditTextHost::ScrollLineDown(ScrollBar*)
{
    Scroll(SB_LINEDOWN);
}

} // namespace Windows

} // namespace Sarnic
