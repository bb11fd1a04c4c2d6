#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwchar>

#include "HostLoop.h"
#include "HostLoopWin32.h"

namespace snhost {

namespace {

constexpr wchar_t kWindowClass[] = L"SarnicWin";
constexpr wchar_t kTimerClass[] = L"SNTIMER_CLASS";

bool HasClass(HWND window, const wchar_t* className)
{
    // Room for the engine's class names and one character more, so that a longer name
    // that starts the same does not match.
    wchar_t name[32];
    const int length = GetClassNameW(window, name, static_cast<int>(sizeof(name) / sizeof(name[0])));
    return length > 0 && std::wcscmp(name, className) == 0;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM census)
{
    if (HasClass(window, kWindowClass))
        ++reinterpret_cast<EngineWindowCensus*>(census)->windows;
    return TRUE;
}

} // namespace

EngineWindowCensus CountEngineWindows()
{
    EngineWindowCensus census;
    const DWORD thread = GetCurrentThreadId();
    EnumThreadWindows(thread, &CountWindow, reinterpret_cast<LPARAM>(&census));
    // Timer windows are message-only windows: they are children of HWND_MESSAGE, which
    // thread enumeration does not visit. A stopped timer keeps its window but can wake
    // nothing; the window's first LONG says whether its timer runs.
    for (HWND window = nullptr;
         (window = FindWindowExW(HWND_MESSAGE, window, kTimerClass, nullptr)) != nullptr;) {
        if (GetWindowThreadProcessId(window, nullptr) == thread && GetWindowLongW(window, 0) != 0)
            ++census.timers;
    }
    return census;
}

bool HostLoopEnds(const EngineWindowCensus& census)
{
    return census.windows == 0 && census.timers == 0;
}

void RunHostLoop()
{
    for (;;) {
        if (HostLoopEnds(CountEngineWindows()))
            return;
        MSG message;
        // 0: WM_QUIT, posted by "ExitProgram" or the main window's close; -1: the queue is
        // gone.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            return;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace snhost
