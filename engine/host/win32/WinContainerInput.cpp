// Mouse and keyboard: the root view's mouse dispatch, moving and sizing by the empty
// background and the border bands, the cursors of the bands, and the focused object's
// keyboard input. Each dispatch holds the root view in a local reference: a script handler
// may close the window, which lets the view go while it is still dispatching.
#include "core/RefPtr.h"
#include "elements/InputFocus.h"
#include "host/win32/WinContainer.h"
#include "object/View.h"

namespace Sarnic {

namespace {

// The resize bands along the window's edges, corners first.
enum class Band { None, TopLeft, TopRight, Top, BottomLeft, BottomRight, Bottom, Left, Right };

// border holds the left, top, right and bottom widths; width and height are the window's.
Band BandAt(const SNPoint& p, int32_t width, int32_t height, const SNRect& border)
{
    if (border == SNRect())
        return Band::None;
    const bool top = SNRect(0, 0, width, border.top).PtInRect(p);
    const bool bottom = SNRect(0, height - border.bottom, width, height).PtInRect(p);
    const bool left = SNRect(0, 0, border.left, height).PtInRect(p);
    const bool right = SNRect(width - border.right, 0, width, height).PtInRect(p);
    if (top)
        return left ? Band::TopLeft : right ? Band::TopRight : Band::Top;
    if (bottom)
        return left ? Band::BottomLeft : right ? Band::BottomRight : Band::Bottom;
    if (left)
        return Band::Left;
    return right ? Band::Right : Band::None;
}

// The cursor over a band (null: the class cursor) and the system command of a press there.
struct BandAction {
    const wchar_t* cursor;
    WPARAM command;
};

BandAction ActionOf(Band band)
{
    switch (band) {
    case Band::TopLeft:
        return {IDC_SIZENWSE, SC_SIZE | WMSZ_TOPLEFT};
    case Band::TopRight:
        return {IDC_SIZENESW, SC_SIZE | WMSZ_TOPRIGHT};
    case Band::Top:
        return {IDC_SIZENS, SC_SIZE | WMSZ_TOP};
    case Band::BottomLeft:
        return {IDC_SIZENESW, SC_SIZE | WMSZ_BOTTOMLEFT};
    case Band::BottomRight:
        return {IDC_SIZENWSE, SC_SIZE | WMSZ_BOTTOMRIGHT};
    case Band::Bottom:
        return {IDC_SIZENS, SC_SIZE | WMSZ_BOTTOM};
    case Band::Left:
        return {IDC_SIZEWE, SC_SIZE | WMSZ_LEFT};
    case Band::Right:
        return {IDC_SIZEWE, SC_SIZE | WMSZ_RIGHT};
    case Band::None:
        break;
    }
    // The user drags the window as if by its caption.
    return {nullptr, SC_MOVE | HTCAPTION};
}

Band BandOfWindow(HWND hwnd, const SNPoint& point, const SNRect& border)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return BandAt(point, r.right - r.left, r.bottom - r.top, border);
}

} // namespace

void WinContainer::OnMouseMove(WPARAM, LPARAM lParam)
{
    HWND hwnd = GetHwnd();
    if (!mouseTracking_) {
        TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, hwnd, 0};
        mouseTracking_ = TrackMouseEvent(&request);
    }
    const SNPoint point = PointFrom(lParam);
    if (const RefPtr<View> root = root_) {
        if (!mouseInside_) {
            root->DispatchMouseEnter();
            mouseInside_ = true;
        }
        bool handled = true;
        root->DispatchMouseMove(point, handled);
    }
    const wchar_t* cursor = ActionOf(BandOfWindow(hwnd, point, HostBorder())).cursor;
    cursor_ = cursor ? LoadCursorW(nullptr, cursor) : nullptr;
}

void WinContainer::OnMouseLeave()
{
    mouseTracking_ = 0;
    if (const RefPtr<View> root = root_) {
        root->DispatchMouseLeave();
        mouseInside_ = false;
    }
}

void WinContainer::OnLeftButtonDown(WPARAM wParam, LPARAM lParam)
{
    const SNPoint point = PointFrom(lParam);
    const RefPtr<View> root = root_;
    if (root && root->DeepHitTest(point)) {
        CaptureMouse();
        bool handled = true;
        root->DispatchMouseDown(point, UIObject::kLeftButton, static_cast<unsigned>(wParam),
                                handled);
        return;
    }
    ReleaseCapture();
    StartMoveOrSize(point);
}

void WinContainer::OnRightButtonDown(WPARAM wParam, LPARAM lParam)
{
    CaptureMouse();
    if (const RefPtr<View> root = root_) {
        bool handled = true;
        root->DispatchMouseDown(PointFrom(lParam), UIObject::kRightButton,
                                static_cast<unsigned>(wParam), handled);
    }
}

void WinContainer::OnButtonUp(unsigned button, WPARAM wParam, LPARAM lParam)
{
    if (GetCapture() == GetHwnd())
        ReleaseCapture();
    const SNPoint point = PointFrom(lParam);
    const RefPtr<View> root = root_;
    if (!root)
        return;
    bool handled = true;
    root->DispatchMouseUp(point, button, static_cast<unsigned>(wParam), handled);
    // Every release is followed by a click, unless the mouse-up took the view out of the
    // window (a handler that closed it).
    if (root_ != root)
        return;
    handled = true;
    root->DispatchClick(point, button, handled);
}

void WinContainer::OnDoubleClick(unsigned button, LPARAM lParam)
{
    if (const RefPtr<View> root = root_) {
        bool handled = true;
        root->DispatchDblClick(PointFrom(lParam), button, handled);
    }
}

bool WinContainer::OnSetCursor()
{
    if (!cursor_)
        return false;
    SetCursor(cursor_);
    return true;
}

void WinContainer::StartMoveOrSize(const SNPoint& point)
{
    HWND hwnd = GetHwnd();
    const WPARAM command = ActionOf(BandOfWindow(hwnd, point, HostBorder())).command;
    // The system runs its modal move or size loop; WM_MOVE and WM_SIZE update the view.
    SendMessageW(hwnd, WM_SYSCOMMAND, command, 0);
}

void WinContainer::CaptureMouse()
{
    HWND hwnd = GetHwnd();
    if (GetCapture() != hwnd)
        SetCapture(hwnd);
}

LRESULT WinContainer::OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object's answer does not matter: the default processing always follows (it turns
    // WM_IME_CHAR into WM_CHAR, for one).
    bool handled = true;
    InputFocus::DispatchInput(this, message, wParam, lParam, handled);
    return DefaultProc(message, wParam, lParam);
}

LRESULT WinContainer::OnKillFocus(WPARAM wParam, LPARAM lParam)
{
    InputFocus::SetFocusObject(this, nullptr);
    return DefaultProc(WM_KILLFOCUS, wParam, lParam);
}

} // namespace Sarnic
