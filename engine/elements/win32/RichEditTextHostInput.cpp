// Input: the view tree's mouse events and the window's keyboard and input-method messages
// become messages of the text services; focus changes reach them too.
#include "elements/win32/RichEditTextHost.h"

namespace Sarnic::Windows {

namespace {

LPARAM PointParam(const SNPoint& point)
{
    return static_cast<LPARAM>((static_cast<uint32_t>(point.x) & 0xFFFFu) |
                               (static_cast<uint32_t>(point.y) << 16));
}

} // namespace

void RichEditTextHost::ForwardMouse(UINT message, WPARAM keys, const SNPoint& point)
{
    if (!services_)
        return;
    Send(message, keys, PointParam(point));
    // The text services choose the cursor for the point (TxSetCursor).
    services_->OnTxSetCursor(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, nullptr,
                             nullptr, point.x, point.y);
}

bool RichEditTextHost::HandleMouseDown(const SNPoint& point, unsigned button, unsigned keys,
                                       bool& handled)
{
    RichEditImp::HandleMouseDown(point, button, keys, handled);
    if (button == kLeftButton) {
        leftButtonDown_ = true;
        ForwardMouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
    }
    return false;
}

bool RichEditTextHost::HandleMouseUp(const SNPoint& point, unsigned button, unsigned keys,
                                     bool& handled)
{
    RichEditImp::HandleMouseUp(point, button, keys, handled);
    if (button == kLeftButton) {
        leftButtonDown_ = false;
        ForwardMouse(WM_LBUTTONUP, MK_LBUTTON, point);
    }
    return false;
}

bool RichEditTextHost::HandleMouseMove(const SNPoint& point, bool& handled)
{
    RichEditImp::HandleMouseMove(point, handled);
    // The window captured the mouse at the press, so a drag keeps arriving here.
    ForwardMouse(WM_MOUSEMOVE, leftButtonDown_ ? MK_LBUTTON : 0, point);
    return false;
}

bool RichEditTextHost::HandleDblClick(const SNPoint& point, unsigned button, bool& handled)
{
    RichEditImp::HandleDblClick(point, button, handled);
    if (button == kLeftButton)
        ForwardMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    return false;
}

bool RichEditTextHost::HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam, bool&)
{
    if (!services_)
        return false;
    // Characters of an input method come back as WM_CHAR from the default window
    // procedure, which the window calls after the field.
    if ((message == WM_IME_CHAR || message == WM_IME_SETCONTEXT) && wParam != 1)
        return true;
    return SUCCEEDED(Send(message, wParam, lParam));
}

void RichEditTextHost::TellFocus(bool focus)
{
    Send(focus ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
}

} // namespace Sarnic::Windows
