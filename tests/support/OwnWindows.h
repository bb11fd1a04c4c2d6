#pragma once

// Windows of this process only: every program of the Wine test lane shares one desktop, so a
// search by class or caption may find another program's window (which this one cannot
// destroy either).
#include "platform/win32/WinApi.h"

namespace Sarnic::Test {

// The first child of parent (nullptr: a top-level window; HWND_MESSAGE: a message-only
// window) with the class and caption (nullptr: any) that this process made, or nullptr.
inline HWND FindOwnWindow(HWND parent, const wchar_t* className, const wchar_t* caption)
{
    HWND window = nullptr;
    while ((window = FindWindowExW(parent, window, className, caption)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId())
            return window;
    }
    return nullptr;
}

} // namespace Sarnic::Test
