#pragma once

// Windows of this process only: every program of the Wine test lane shares one desktop, so a
// search by class or caption may find another program's window (which this one cannot
// destroy either). Each list is taken at once: other programs' windows come and go
// meanwhile, and a search from one window to the next (FindWindowEx) stops short when the
// window it stands on goes.
#include "platform/win32/WinApi.h"

#include <cwchar>
#include <vector>

namespace Sarnic::Test {

namespace Detail {

struct OwnWindowSearch {
    const wchar_t* className;
    const wchar_t* caption; // nullptr: any
    std::vector<HWND> found;
};

inline bool HasText(int length, const wchar_t* text, const wchar_t* wanted)
{
    return length > 0 && std::wcscmp(text, wanted) == 0;
}

inline BOOL CALLBACK CollectOwnWindow(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<OwnWindowSearch*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId())
        return TRUE;
    // One character more than the names compared, so that a longer name does not match.
    wchar_t text[64];
    if (!HasText(GetClassNameW(window, text, 64), text, search.className))
        return TRUE;
    if (search.caption && !HasText(GetWindowTextW(window, text, 64), text, search.caption))
        return TRUE;
    search.found.push_back(window);
    return TRUE;
}

} // namespace Detail

// This process's top-level windows of the class, with the caption unless it is nullptr.
inline std::vector<HWND> OwnTopLevelWindows(const wchar_t* className,
                                            const wchar_t* caption = nullptr)
{
    Detail::OwnWindowSearch search{className, caption, {}};
    EnumWindows(&Detail::CollectOwnWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// This process's message-only windows of the class. They are the children of one window
// that HWND_MESSAGE stands for only in searches: a message-only window of this test's own
// tells it.
inline std::vector<HWND> OwnMessageOnlyWindows(const wchar_t* className)
{
    Detail::OwnWindowSearch search{className, nullptr, {}};
    HWND probe = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 nullptr, nullptr);
    EnumChildWindows(GetAncestor(probe, GA_PARENT), &Detail::CollectOwnWindow,
                     reinterpret_cast<LPARAM>(&search));
    DestroyWindow(probe);
    return search.found;
}

} // namespace Sarnic::Test
