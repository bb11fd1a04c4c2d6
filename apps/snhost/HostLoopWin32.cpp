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
    if (HasClass(window, kWindowClass)) {
        auto* counted = reinterpret_cast<EngineWindowCensus*>(census);
        ++counted->windows;
        counted->witness = window;
    }
    return TRUE;
}

// A stopped timer keeps its window but can wake nothing; the window's first LONG says
// whether its timer runs.
bool IsRunningTimerOfThisThread(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
           HasClass(window, kTimerClass) && GetWindowLongW(window, 0) != 0;
}

BOOL CALLBACK CountRunningTimer(HWND window, LPARAM census)
{
    if (IsRunningTimerOfThisThread(window)) {
        auto* counted = reinterpret_cast<EngineWindowCensus*>(census);
        ++counted->timers;
        // An engine window, found first, is the steadier witness.
        if (!counted->witness)
            counted->witness = window;
    }
    return TRUE;
}

// The parent of every message-only window on the desktop (HWND_MESSAGE stands for it only
// in searches), found through a message-only window of the program's own.
HWND MessageOnlyParent()
{
    static const HWND parent = GetAncestor(
        CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                        GetModuleHandleW(nullptr), nullptr),
        GA_PARENT);
    return parent;
}

} // namespace

EngineWindowCensus CountEngineWindows()
{
    EngineWindowCensus census;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&census));
    // Timer windows are message-only windows, which thread enumeration does not visit. The
    // timers of every program on the desktop are among them, made and destroyed meanwhile:
    // a search from one window to the next (FindWindowEx) stops short when the window it
    // stands on goes, so the census takes the list of them all at once.
    EnumChildWindows(MessageOnlyParent(), &CountRunningTimer, reinterpret_cast<LPARAM>(&census));
    return census;
}

bool HostLoopEnds(const EngineWindowCensus& census)
{
    return census.windows == 0 && census.timers == 0;
}

bool KeepsTheLoopGoing(HWND window)
{
    // Each of these answers from the process's own window table, without the server.
    if (!window || !IsWindow(window))
        return false;
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
        HasClass(window, kWindowClass))
        return true;
    return IsRunningTimerOfThisThread(window);
}

bool HostLoopWatch::Ends()
{
    if (KeepsTheLoopGoing(witness_))
        return false;
    const EngineWindowCensus census = census_();
    witness_ = census.witness;
    return HostLoopEnds(census);
}

void RunHostLoop()
{
    HostLoopWatch watch;
    for (;;) {
        if (watch.Ends())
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
