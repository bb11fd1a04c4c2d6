#include "platform/win32/WinApi.h"

#include "controllers/win32/Win32Window.h"
#include "core/Utf.h"

namespace Sarnic {

namespace {

// A move or a size that neither changes the z-order nor asks the window first: the window
// container answers the resulting WM_MOVE or WM_SIZE by updating the view, whose change
// then finds the window where it already is.
constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;

} // namespace

void Win32Window::Show()
{
    // A window destroyed inside one of its own messages has no handle until its owner hears
    // of it; a null window would make InvalidateRect repaint every window of the desktop.
    HWND hwnd = Handle();
    if (!hwnd)
        return;
    ::ShowWindow(hwnd, SW_SHOW);
    ::UpdateWindow(hwnd);
    ::InvalidateRect(hwnd, nullptr, TRUE);
}

void Win32Window::Hide()
{
    ::ShowWindow(Handle(), SW_HIDE);
}

void Win32Window::Destroy()
{
    ::DestroyWindow(Handle());
}

void Win32Window::SetForeground()
{
    ::SetForegroundWindow(Handle());
}

bool Win32Window::IsTopMost() const
{
    return (::GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Win32Window::PlaceTopMost(bool topMost)
{
    ::SetWindowPos(Handle(), topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE);
}

void Win32Window::SetTitle(const char* utf8)
{
    const std::u16string title = ToWideChar(utf8);
    ::SetWindowTextW(Handle(), AsWide(title));
}

void Win32Window::MoveTo(const Type::SNPoint& pos)
{
    ::SetWindowPos(Handle(), nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | kKeepOrder);
}

void Win32Window::ResizeTo(const Type::SNSize& size)
{
    ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | kKeepOrder);
}

} // namespace Sarnic
