// The host interface: what the field answers the text services (the caret operations are
// in RichEditTextHostCaret.cpp).
#include "elements/win32/RichEditTextHost.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "object/RootWindow.h"
#include "elements/win32/LinkOpener.h"

namespace Sarnic::Windows {

namespace {

// The host reports a 1 mm inset on every side, in HIMETRIC.
constexpr LONG kViewInset = 100;
constexpr DWORD kMaxLength = 0x1000000;

// The text services' scroll-bar calls are traced for a debugger only: they are no messages
// about markup or scripts, which the engine also writes to the standard error stream and
// which snhost --check and the tests count.
void Trace(const char* line)
{
    OutputDebugStringA(line);
    OutputDebugStringA("\n");
}

} // namespace

// IUnknown -----------------------------------------------------------------------------------

HRESULT RichEditTextHost::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(riid, TextServicesLibrary::kTextHostId) || IsEqualIID(riid, IID_IUnknown)) {
        *object = static_cast<ITextHost*>(this);
        AddRef();
        return S_OK;
    }
    if (IsEqualIID(riid, TextServicesLibrary::kTextServicesId) && services_) {
        // The caller releases what it receives: the services get a reference of their own.
        *object = services_.get();
        services_->AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG RichEditTextHost::AddRef()
{
    return static_cast<ULONG>(++hostRefs_);
}

ULONG RichEditTextHost::Release()
{
    return static_cast<ULONG>(--hostRefs_);
}

// Device context and scroll bars ---------------------------------------------------------

HDC RichEditTextHost::TxGetDC()
{
    return surface_.GetDeviceContext();
}

INT RichEditTextHost::TxReleaseDC(HDC)
{
    // The surface keeps its device context; this only balances the text services' call.
    return ReleaseDC(nullptr, surface_.GetDeviceContext());
}

BOOL RichEditTextHost::TxShowScrollBar(INT, BOOL)
{
    return TRUE;
}

BOOL RichEditTextHost::TxEnableScrollBar(INT flags, INT arrows)
{
    char line[64];
    std::snprintf(line, sizeof(line), "TxEnableScrollBar() %d %d", flags, arrows);
    Trace(line);
    return TRUE;
}

BOOL RichEditTextHost::TxSetScrollRange(INT bar, LONG, INT, BOOL)
{
    if (bar == SB_VERT)
        FeedScrollBar();
    return TRUE;
}

BOOL RichEditTextHost::TxSetScrollPos(INT bar, INT, BOOL)
{
    if (bar == SB_VERT)
        FeedScrollBar();
    return TRUE;
}

void RichEditTextHost::TxScrollWindowEx(INT dx, INT dy, LPCRECT scroll, LPCRECT clip, HRGN,
                                        LPRECT update, UINT flags)
{
    const RECT none{0, 0, 0, 0};
    const RECT& s = scroll ? *scroll : none;
    const RECT& c = clip ? *clip : none;
    const RECT& u = update ? *update : none;
    char line[160];
    std::snprintf(line, sizeof(line),
                  "TxScrollWindowEx() %d %d {%ld %ld }, {%ld %ld } , {%ld %ld %ld %ld} %u", dx,
                  dy, s.left, s.right, c.left, c.right, u.left, u.right, u.top, u.bottom, flags);
    Trace(line);
    // Nothing is scrolled on screen: the scrolled text is simply drawn again.
    Update();
}

// Repaint, timers, capture, focus, cursor ------------------------------------------------

void RichEditTextHost::TxInvalidateRect(LPCRECT rect, BOOL)
{
    if (rect)
        Invalidate(SNRect(rect->left, rect->top, rect->right, rect->bottom));
    else
        Update();
}

void RichEditTextHost::TxViewChange(BOOL) {}

BOOL RichEditTextHost::TxSetTimer(UINT, UINT)
{
    return FALSE;
}

void RichEditTextHost::TxKillTimer(UINT) {}

void RichEditTextHost::TxSetCapture(BOOL) {}

void RichEditTextHost::TxSetFocus()
{
    SetFocus(true);
}

void RichEditTextHost::TxSetCursor(HCURSOR cursor, BOOL)
{
    ::SetCursor(cursor);
}

HRESULT RichEditTextHost::TxActivate(LONG*)
{
    SetFocus(true);
    return S_OK;
}

HRESULT RichEditTextHost::TxDeactivate(LONG)
{
    SetFocus(false);
    return S_OK;
}

// Coordinates ------------------------------------------------------------------------------

BOOL RichEditTextHost::ConvertPoint(LPPOINT point, int sign) const
{
    if (!point)
        return FALSE;
    const POINT given = *point;
    // The field's place in its root view, which fills the window.
    const SNRect inRoot = GetRootRect();
    point->x += sign * inRoot.left;
    point->y += sign * inRoot.top;
    if (!GetRoot())
        return TRUE;
    const RootWindow* container = FindContainer();
    RECT window{};
    if (!container ||
        !GetWindowRect(static_cast<HWND>(container->GetNativeHandle()), &window)) {
        *point = given;
        return FALSE;
    }
    point->x += sign * window.left;
    point->y += sign * window.top;
    return TRUE;
}

BOOL RichEditTextHost::TxScreenToClient(LPPOINT point)
{
    return ConvertPoint(point, -1);
}

BOOL RichEditTextHost::TxClientToScreen(LPPOINT point)
{
    return ConvertPoint(point, 1);
}

// Fixed properties and formats -------------------------------------------------------------

HRESULT RichEditTextHost::TxGetClientRect(LPRECT rect)
{
    if (!rect)
        return E_POINTER;
    *rect = RECT{0, 0, GetSize().cx, GetSize().cy};
    return S_OK;
}

HRESULT RichEditTextHost::TxGetViewInset(LPRECT rect)
{
    if (!rect)
        return E_POINTER;
    *rect = RECT{kViewInset, kViewInset, kViewInset, kViewInset};
    return S_OK;
}

HRESULT RichEditTextHost::TxGetCharFormat(const CHARFORMATW** format)
{
    if (!format)
        return E_POINTER;
    *format = &charFormat_;
    return S_OK;
}

HRESULT RichEditTextHost::TxGetParaFormat(const PARAFORMAT** format)
{
    if (!format)
        return E_POINTER;
    *format = &paraFormat_;
    return S_OK;
}

COLORREF RichEditTextHost::TxGetSysColor(int index)
{
    return GetSysColor(index);
}

HRESULT RichEditTextHost::TxGetBackStyle(TXTBACKSTYLE* style)
{
    if (!style)
        return E_POINTER;
    // The canvas under the field shows wherever the text services paint nothing.
    *style = TXTBACK_TRANSPARENT;
    return S_OK;
}

HRESULT RichEditTextHost::TxGetMaxLength(DWORD* length)
{
    if (!length)
        return E_POINTER;
    *length = kMaxLength;
    return S_OK;
}

HRESULT RichEditTextHost::TxGetScrollBars(DWORD* bits)
{
    if (!bits)
        return E_POINTER;
    // The text services keep a vertical scroll state, which feeds the field's own bar.
    *bits = WS_VSCROLL | ES_AUTOVSCROLL;
    return S_OK;
}

HRESULT RichEditTextHost::TxGetPasswordChar(TCHAR* character)
{
    if (!character)
        return E_POINTER;
    *character = L'*';
    return S_OK;
}

HRESULT RichEditTextHost::TxGetAcceleratorPos(LONG* position)
{
    if (!position)
        return E_POINTER;
    *position = -1;
    return S_OK;
}

HRESULT RichEditTextHost::TxGetExtent(LPSIZEL extent)
{
    if (extent_.cx == 0 || extent_.cy == 0)
        return E_NOTIMPL;
    if (!extent)
        return E_POINTER;
    *extent = extent_;
    return S_OK;
}

HRESULT RichEditTextHost::OnTxCharFormatChange(const CHARFORMATW* format)
{
    if (format)
        std::memcpy(&charFormat_, format, std::min<size_t>(format->cbSize, sizeof(charFormat_)));
    return S_OK;
}

HRESULT RichEditTextHost::OnTxParaFormatChange(const PARAFORMAT* format)
{
    if (format)
        std::memcpy(&paraFormat_, format, std::min<size_t>(format->cbSize, sizeof(paraFormat_)));
    return S_OK;
}

HRESULT RichEditTextHost::TxGetPropertyBits(DWORD mask, DWORD* bits)
{
    if (!bits)
        return E_POINTER;
    *bits = propertyBits_ & mask;
    return S_OK;
}

// Notifications and input methods ----------------------------------------------------------

HRESULT RichEditTextHost::TxNotify(DWORD code, void* data)
{
    if (code == EN_LINK && data)
        OpenLink(*static_cast<const ENLINK*>(data));
    return S_OK;
}

void RichEditTextHost::OpenLink(const ENLINK& link) const
{
    if (link.msg != WM_LBUTTONDOWN)
        return;
    LinkOpener::Open(GetTextRange(link.chrg.cpMin, link.chrg.cpMax));
}

HIMC RichEditTextHost::TxImmGetContext()
{
    return nullptr;
}

void RichEditTextHost::TxImmReleaseContext(HIMC) {}

HRESULT RichEditTextHost::TxGetSelectionBarWidth(LONG* width)
{
    if (!width)
        return E_POINTER;
    *width = 0;
    return S_OK;
}

} // namespace Sarnic::Windows
