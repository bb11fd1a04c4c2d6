/*
 * Swaps hooks into the layered updater and into a window procedure, and records what passes
 * through them until a test takes the record. Both hooks are plain callbacks without a context
 * argument, so their records and the saved procedure live in file-level variables or a static
 * member. One probe and one catcher can therefore be active at a time. Constructors install a hook
 * and destructors put the previous one back.
 */
#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include "HoverDelayEnvironment.h"

namespace Sarnic::Test {

namespace {

std::vector<Push> pushes;

HWND caughtWindow = nullptr;
WNDPROC caughtPrevious = nullptr;
std::vector<WPARAM> caughtCodes;

} // namespace

// When saved_ is null, Record is not installed, so it always has a function to forward to. In that
// state, or with plainOnly, nothing is recorded and Take returns an empty list.
LayeredUpdaterProbe::LayeredUpdaterProbe(bool plainOnly)
    : saved_(LayeredUpdater::Instance().indirectUpdate_)
{
    pushes.clear();
    forwardTo_ = saved_;
    LayeredUpdater::Instance().indirectUpdate_ = plainOnly || !saved_ ? nullptr : &Record;
}

LayeredUpdaterProbe::~LayeredUpdaterProbe()
{
    LayeredUpdater::Instance().indirectUpdate_ = saved_;
    forwardTo_ = nullptr;
}

bool LayeredUpdaterProbe::SystemHasIndirectUpdate()
{
    // Reads the slot that a probe overwrites, so ask before a plainOnly probe exists.
    return LayeredUpdater::Instance().indirectUpdate_ != nullptr;
}

std::vector<Push> LayeredUpdaterProbe::Take()
{
    std::vector<Push> taken;
    taken.swap(pushes);
    return taken;
}

BOOL WINAPI LayeredUpdaterProbe::Record(HWND window, const UPDATELAYEREDWINDOWINFO* info)
{
    const RECT& d = *info->prcDirty;
    // Recorded before forwarding, so an update that the system then refuses is listed too.
    pushes.push_back(Push{window, SNRect(d.left, d.top, d.right, d.bottom),
                          info->pblend->SourceConstantAlpha, false});
    return forwardTo_(window, info);
}

SysCommandCatcher::SysCommandCatcher(HWND window) : window_(window)
{
    caughtWindow = window;
    caughtCodes.clear();
    caughtPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

SysCommandCatcher::~SysCommandCatcher()
{
    // The window may have been destroyed while the catcher lived.
    if (IsWindow(window_))
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(caughtPrevious));
    caughtWindow = nullptr;
}

std::vector<WPARAM> SysCommandCatcher::Take()
{
    std::vector<WPARAM> taken;
    taken.swap(caughtCodes);
    return taken;
}

LRESULT CALLBACK SysCommandCatcher::Procedure(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam)
{
    if (hwnd == caughtWindow && message == WM_SYSCOMMAND) {
        caughtCodes.push_back(wParam);
        return 0;
    }
    // The previous procedure may be a handle rather than a plain address, so it must go through
    // CallWindowProcW.
    return CallWindowProcW(caughtPrevious, hwnd, message, wParam, lParam);
}

void PumpMessages()
{
    MSG msg;
    // Returns once the queue is empty instead of waiting; messages posted by the handlers
    // meanwhile are handled as well.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

LRESULT SendMouse(HWND window, UINT message, int x, int y, WPARAM keys)
{
    return SendMessageW(window, message, keys, MAKELPARAM(x, y));
}

} // namespace Sarnic::Test
