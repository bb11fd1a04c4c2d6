#include "host/win32/WinContainer.h"

#include <snGraphic.h>

#include <utility>

#include "core/Utf.h"
#include "elements/InputFocus.h"
#include "object/HoverDelay.h"
#include "object/View.h"

namespace Sarnic {

namespace {

constexpr DWORD kStyle =
    WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
// Layered, without a task-bar button; the frame is computed away (WM_NCCALCSIZE).
constexpr DWORD kExStyle = WS_EX_LAYERED | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW;

// A size limit that leaves the system's value alone.
constexpr int32_t kNoLimit = -1;

bool IsInputMessage(UINT message)
{
    switch (message) {
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_IME_SETCONTEXT:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_CONTROL:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITIONFULL:
    case WM_IME_NOTIFY:
    case WM_IME_SELECT:
    case WM_IME_CHAR:
    case WM_IME_REQUEST:
    case WM_IME_KEYDOWN:
    case WM_IME_KEYUP:
        return true;
    default:
        return false;
    }
}

} // namespace

const Windows::WindowClassInfo& WinContainer::ClassInfo()
{
    static const Windows::WindowClassInfo info{
        L"SarnicWin", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, COLOR_WINDOW, IDC_ARROW};
    return info;
}

WinContainer::~WinContainer()
{
    // Normally WM_DESTROY has done this already; an owner that deletes the container with
    // its window still open must neither leak the view nor leave a registry entry behind.
    InputFocus::SetFocusObject(this, nullptr);
    SetRootView(nullptr);
    DeleteCanvas(canvas_);
}

HWND WinContainer::Create(const char* caption, const SNRect& rect)
{
    // Windows are what deliver mouse enter and leave, so the hover delay's timer is made with
    // the first of them (never while the library loads, inside the loader's lock).
    HoverDelay::AttachToTracker();
    const std::u16string title = ToWideChar(caption);
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    HWND hwnd = CreateWindowFor(r, AsWide(title), kStyle, kExStyle);
    // Recomputes the frame, which WM_NCCALCSIZE makes the whole window.
    if (hwnd)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    return hwnd;
}

void WinContainer::SetRootView(View* view)
{
    if (view == root_)
        return;
    if (const RefPtr<View> old = std::move(root_))
        old->InvalidateEvent.Remove(MakeDelegate(this, &WinContainer::Invalidated));
    root_ = RefPtr<View>(view);
    if (!view)
        return;
    view->InvalidateEvent.Add(MakeDelegate(this, &WinContainer::Invalidated));
    HWND hwnd = GetHwnd();
    if (IsWindow(hwnd)) {
        const SNRect r = view->GetRect();
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

SNRect WinContainer::GetWorkArea()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right, area.bottom};
}

void WinContainer::Invalidated(const UIObject*, const SNRect& rect)
{
    dirty_.Union(dirty_, rect);
    // Without a window there is nothing to invalidate: a null window would mean every
    // window of the desktop.
    HWND hwnd = GetHwnd();
    if (!hwnd)
        return;
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    InvalidateRect(hwnd, &r, TRUE);
}

bool WinContainer::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result)
{
    result = 0;
    if (IsInputMessage(message)) {
        result = OnInputMessage(message, wParam, lParam);
        return true;
    }
    switch (message) {
    case WM_CREATE:
    case WM_ERASEBKGND:
    case WM_NCPAINT:
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_SIZE:
        OnSize(lParam);
        return true;
    case WM_MOVE:
        OnMove(lParam);
        return true;
    case WM_DESTROY:
        // The focused object must not outlive its window in the registry.
        InputFocus::SetFocusObject(this, nullptr);
        SetRootView(nullptr);
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return true;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return true;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(wParam, lParam);
        return true;
    case WM_LBUTTONUP:
        OnButtonUp(UIObject::kLeftButton, wParam, lParam);
        return true;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(UIObject::kLeftButton, lParam);
        return true;
    case WM_RBUTTONDOWN:
        OnRightButtonDown(wParam, lParam);
        return true;
    case WM_RBUTTONUP:
        OnButtonUp(UIObject::kRightButton, wParam, lParam);
        return true;
    case WM_RBUTTONDBLCLK:
        OnDoubleClick(UIObject::kRightButton, lParam);
        return true;
    case WM_NCCALCSIZE:
        // With wParam set the proposed client area stays the whole window.
        if (!wParam)
            *reinterpret_cast<RECT*>(lParam) = RECT{0, 0, 0, 0};
        return true;
    case WM_NCHITTEST:
        // All client area: moving and sizing are the container's own.
        result = HTCLIENT;
        return true;
    case WM_NCACTIVATE:
        result = TRUE;
        return true;
    case WM_KILLFOCUS:
        result = OnKillFocus(wParam, lParam);
        return true;
    case WM_SETCURSOR:
        result = TRUE;
        return OnSetCursor();
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return false;
    case WM_CLOSE:
        // The default processing destroys the window: the host can only observe the close.
        if (host_)
            host_->OnWindowClose();
        return false;
    case WM_SETTINGCHANGE:
        KeepInsideWorkArea();
        return false;
    default:
        return false;
    }
}

void WinContainer::OnFinalMessage(HWND)
{
    if (host_)
        host_->OnWindowDestroyed();
}

SNPoint WinContainer::PointFrom(LPARAM lParam)
{
    return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

void WinContainer::OnMove(LPARAM lParam)
{
    if (root_)
        root_->SetPos(PointFrom(lParam), true);
}

SNRect WinContainer::HostBorder()
{
    SNRect border;
    if (host_)
        host_->GetBorder(border);
    return border;
}

void WinContainer::OnGetMinMaxInfo(MINMAXINFO& info)
{
    SNSize maxSize(kNoLimit, kNoLimit);
    SNSize minSize(kNoLimit, kNoLimit);
    if (host_) {
        host_->GetMaxSize(maxSize);
        host_->GetMinSize(minSize);
    }
    if (maxSize.cx >= 0)
        info.ptMaxSize.x = info.ptMaxTrackSize.x = maxSize.cx;
    if (maxSize.cy >= 0)
        info.ptMaxSize.y = info.ptMaxTrackSize.y = maxSize.cy;
    if (minSize.cx >= 0)
        info.ptMinTrackSize.x = minSize.cx;
    if (minSize.cy >= 0)
        info.ptMinTrackSize.y = minSize.cy;
}

void WinContainer::KeepInsideWorkArea()
{
    HWND hwnd = GetHwnd();
    RECT r{};
    GetWindowRect(hwnd, &r);
    const SNRect area = GetWorkArea();
    const LONG width = r.right - r.left;
    const LONG height = r.bottom - r.top;
    LONG x = r.left;
    LONG y = r.top;
    bool moved = false;
    if (r.left < area.left) {
        x = area.left;
        moved = true;
    }
    if (r.top < area.top) {
        y = area.top;
        moved = true;
    }
    // The far edges are tested last: a window larger than the work area ends with its
    // right and bottom on the work area's.
    if (r.right > area.right) {
        x = area.right - width;
        moved = true;
    }
    if (r.bottom > area.bottom) {
        y = area.bottom - height;
        moved = true;
    }
    if (moved)
        SetWindowPos(hwnd, nullptr, x, y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE |
                         SWP_NOCOPYBITS | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
}

} // namespace Sarnic
