#pragma once

#include "script/Subscriber.h"
#include "elements/win32/TextServicesLibrary.h"

#include <string>

#include "core/RefPtr.h"
#include "elements/RichEditImp.h"
#include "elements/win32/ComPtr.h"
#include "elements/win32/DibSurface.h"

namespace Sarnic {
class Timer;
namespace Test {
class RichEditProbe;
}
} // namespace Sarnic

namespace Sarnic::Windows {

// The rich-edit field on Windows: the host of one instance of the windowless text
// services. They draw into the field's own bitmap (its size), which the field copies onto
// the canvas over what the canvas already shows under it; they report their caret, which
// the field blinks and draws itself; they ask for repaints, cursors, the focus and screen
// coordinates through the ITextHost interface of this object.
//
// The host is no window: timers and mouse capture are refused or ignored (the window
// container captures the mouse itself), and the text services' own scroll bars are never
// shown; their vertical scroll state feeds the field's scroll bar instead.
class RichEditTextHost final : public RichEditImp, public ITextHost, public Subscriber {
public:
    RichEditTextHost();
    ~RichEditTextHost() override;

    // Visual object (RichEditTextHostDraw.cpp, RichEditTextHostInput.cpp) ------------------

    // Copies the canvas under the clip into the bitmap, lets the text services draw on it,
    // draws the caret, and puts the result back fully opaque. The field's blend value and
    // the view's alpha do not apply.
    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    void OnSizeChanged(const SNSize& oldSize, const SNSize& newSize) override;
    bool HandleDblClick(const SNPoint& point, unsigned button, bool& handled) override;
    bool HandleMouseDown(const SNPoint& point, unsigned button, unsigned keys,
                         bool& handled) override;
    bool HandleMouseUp(const SNPoint& point, unsigned button, unsigned keys,
                       bool& handled) override;
    bool HandleMouseMove(const SNPoint& point, bool& handled) override;
    bool HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam,
                     bool& handled) override;

    // Text and selection (RichEditTextHost.cpp) --------------------------------------------

    bool SetText(const char* text) override;
    bool AddText(const char* text, const FontFormat* format) override;
    std::string GetText() const override;
    std::string GetRichText() const override;
    bool SetSel(int32_t start, int32_t end) override;
    bool GetSel(int32_t& start, int32_t& end) const override;
    bool Activate() override;

    // Formats and properties (RichEditTextHostFormats.cpp) ---------------------------------

    bool SetFontSize(int32_t points, int32_t selector) override;
    int32_t GetFontSize(int32_t selector) const override;
    bool SetFontColor(uint32_t colorRef, int32_t selector) override;
    uint32_t GetFontColor(int32_t selector) const override;
    bool SetFontType(const char* face, int32_t selector) override;
    std::string GetFontType(int32_t selector) const override;
    bool SetFontEffect(uint32_t effects, int32_t selector) override;
    uint32_t GetFontEffect(int32_t selector) const override;
    bool GetFontFormat(SNData& out, int32_t selector) const override;
    bool ReadFontFormat(FontFormat& out, int32_t selector) const override;
    bool SetFontFormat(const SNData& table, int32_t selector) override;
    bool ApplyFontFormat(const FontFormat& format, int32_t selector) override;
    // The format of the selector: zeroed first, then filled by the text services.
    bool QueryCharFormat(CHARFORMATW& out, int32_t selector) const;
    // Applies the format to the selection or makes it the default (which the host then
    // reports as well). False for a format of another size.
    bool ApplyCharFormat(const CHARFORMATW& format, int32_t selector);
    bool SetLimitText(int32_t limit) override;
    int32_t GetLimitText() const override;
    bool SetAutoURLDetect(bool detect) override;
    bool GetAutoURLDetect() const override;
    bool SetReadOnly(bool readOnly) override;
    void EnableScrollbar(bool enable) override;
    bool SetMultiline(bool multiline) override;
    void SetPlainText(bool plain) override;
    bool IsPlainText() const override;

    // IUnknown and ITextHost (RichEditTextHostInterface.cpp) ------------------------------

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    // The host's own count; it never destroys the field, whose life the engine's
    // references govern. These hide the engine object's AddRef and Release: hold a field
    // as a RichEdit (RefPtr<RichEdit>), never as this class.
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HDC TxGetDC() override;
    INT TxReleaseDC(HDC dc) override;
    BOOL TxShowScrollBar(INT bar, BOOL show) override;
    BOOL TxEnableScrollBar(INT flags, INT arrows) override;
    BOOL TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL redraw) override;
    BOOL TxSetScrollPos(INT bar, INT pos, BOOL redraw) override;
    void TxInvalidateRect(LPCRECT rect, BOOL mode) override;
    void TxViewChange(BOOL update) override;
    BOOL TxCreateCaret(HBITMAP bitmap, INT width, INT height) override;
    BOOL TxShowCaret(BOOL show) override;
    BOOL TxSetCaretPos(INT x, INT y) override;
    BOOL TxSetTimer(UINT id, UINT timeout) override;
    void TxKillTimer(UINT id) override;
    void TxScrollWindowEx(INT dx, INT dy, LPCRECT scroll, LPCRECT clip, HRGN updateRegion,
                          LPRECT update, UINT flags) override;
    void TxSetCapture(BOOL capture) override;
    void TxSetFocus() override;
    void TxSetCursor(HCURSOR cursor, BOOL text) override;
    BOOL TxScreenToClient(LPPOINT point) override;
    BOOL TxClientToScreen(LPPOINT point) override;
    HRESULT TxActivate(LONG* oldState) override;
    HRESULT TxDeactivate(LONG newState) override;
    HRESULT TxGetClientRect(LPRECT rect) override;
    HRESULT TxGetViewInset(LPRECT rect) override;
    HRESULT TxGetCharFormat(const CHARFORMATW** format) override;
    HRESULT TxGetParaFormat(const PARAFORMAT** format) override;
    COLORREF TxGetSysColor(int index) override;
    HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override;
    HRESULT TxGetMaxLength(DWORD* length) override;
    HRESULT TxGetScrollBars(DWORD* bits) override;
    HRESULT TxGetPasswordChar(TCHAR* character) override;
    HRESULT TxGetAcceleratorPos(LONG* position) override;
    HRESULT TxGetExtent(LPSIZEL extent) override;
    HRESULT OnTxCharFormatChange(const CHARFORMATW* format) override;
    HRESULT OnTxParaFormatChange(const PARAFORMAT* format) override;
    HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override;
    HRESULT TxNotify(DWORD code, void* data) override;
    HIMC TxImmGetContext() override;
    void TxImmReleaseContext(HIMC context) override;
    HRESULT TxGetSelectionBarWidth(LONG* width) override;

    // The caret (RichEditTextHostCaret.cpp) ------------------------------------------------

    // Shows the caret (only without a selection) and blinks it, or hides it. False before
    // the text services created one.
    bool ShowCaret(bool show);

    // The characters of the text from first up to, not including, end; empty when the
    // text is shorter than end.
    std::u16string GetTextRange(int32_t first, int32_t end) const;

private:
    friend class Test::RichEditProbe;

    // Sends the message to the text services; the HRESULT, E_FAIL without them.
    HRESULT Send(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr) const;
    // Tells the text services that host properties changed; false without them.
    bool PropertiesChanged(DWORD mask, DWORD bits);
    void TellFocus(bool focus) override;
    // The surface in the field's size (at least 1 x 1) and the extent that goes with it.
    void SizeSurface();
    // Forwards a mouse message at the point and lets the text services choose the cursor.
    void ForwardMouse(UINT message, WPARAM keys, const SNPoint& point);
    // The scroll bar's thumb from the text services' vertical scroll state.
    void FeedScrollBar();
    // Scroll-bar clicks become line and page scrolling.
    void ScrollPageUp(ScrollBar* bar);
    void ScrollPageDown(ScrollBar* bar);
    void ScrollLineUp(ScrollBar* bar);
    void ScrollLineDown(ScrollBar* bar);
    void Scroll(WPARAM code);
    // The caret timer's tick.
    void BlinkCaret(const Object* timer);
    void DrawCaret();
    void DeleteCaretBitmap();
    // Moves the point by the field's place on the screen: sign 1 from field to screen
    // coordinates, -1 back. A field without a root view moves by its place in its tree
    // only; one whose root view no window shows keeps the point and answers FALSE.
    BOOL ConvertPoint(LPPOINT point, int sign) const;
    void OpenLink(const ENLINK& link) const;

    LONG hostRefs_ = 1;
    ComPtr<ITextServices> services_;
    CHARFORMATW charFormat_;
    PARAFORMAT2 paraFormat_;
    DibSurface surface_;
    // Width and height in HIMETRIC (0.01 mm).
    SIZEL extent_{0, 0};
    bool caretCreated_ = false;
    bool caretPhase_ = false;
    SNRect caretRect_;
    RefPtr<Timer> caretTimer_;
    DWORD propertyBits_ = TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP;
    HBITMAP caretBitmap_ = nullptr;
    // The left button went down on the field and has not come up: mouse moves then carry
    // MK_LBUTTON, so that the text services extend the selection.
    bool leftButtonDown_ = false;
};

} // namespace Sarnic::Windows
