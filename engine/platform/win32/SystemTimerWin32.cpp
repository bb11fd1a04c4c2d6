#include "platform/win32/WinApi.h"

#include <map>

#include "platform/SystemTimer.h"

// Each timer owns a hidden message-only window of the class "SNTIMER_CLASS" and one system
// timer on it, whose identifier is the owner's address: the timer procedure turns the
// identifier back into the timer.

namespace Sarnic::Platform {

namespace {

constexpr wchar_t kTimerClassName[] = L"SNTIMER_CLASS";
// Per-window storage the class reserves: one LONG that says whether the system timer runs,
// so that a host's loop can tell a timer that may still tick from one that never will.
constexpr int kTimerWindowExtra = 4;
constexpr int kRunningSlot = 0;

static_assert(sizeof(void*) != 4 || sizeof(WNDCLASSEXW) == 48,
              "the 32-bit class registration structure is 48 bytes");

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// Timers alive in the process, by identifier. A WM_TIMER fetched before its timer was
// killed (KillTimer leaves such messages in the queue) may still be dispatched after the
// timer is gone; the procedure ignores identifiers that are not a live timer. Never
// destroyed: windows of process-wide timers are closed while the process ends.
std::map<UINT_PTR, SystemTimer*>& LiveTimers()
{
    static auto* const timers = new std::map<UINT_PTR, SystemTimer*>();
    return *timers;
}

UINT_PTR IdentifierOf(void* owner)
{
    return reinterpret_cast<UINT_PTR>(owner);
}

} // namespace

struct SystemTimer::SystemTick {
    static void CALLBACK Proc(HWND, UINT, UINT_PTR id, DWORD)
    {
        const auto found = LiveTimers().find(id);
        if (id == 0 || found == LiveTimers().end())
            return;
        const SystemTimer& timer = *found->second;
        timer.callback_(timer.owner_);
    }
};

void SystemTimer::Open()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = 0;
    windowClass.lpfnWndProc = &TimerWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = kTimerWindowExtra;
    windowClass.hInstance = instance;
    // Stock object 0, the white brush; the window is never shown.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kTimerClassName;
    // Fails for every timer after the first: the class exists and serves them all.
    RegisterClassExW(&windowClass);

    window_ = CreateWindowExW(0, kTimerClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              instance, owner_);
    LiveTimers()[IdentifierOf(owner_)] = this;
}

void SystemTimer::Close()
{
    LiveTimers().erase(IdentifierOf(owner_));
    if (window_)
        DestroyWindow(static_cast<HWND>(window_));
    window_ = nullptr;
    // Fails while other timers' windows exist; the last timer takes the class with it.
    UnregisterClassW(kTimerClassName, GetModuleHandleW(nullptr));
}

uintptr_t SystemTimer::Arm(uint32_t intervalMs)
{
    // Without its window SetTimer would make a thread timer with an identifier of its own
    // choosing, which the procedure could not turn back into this timer.
    if (!window_)
        return 0;
    const UINT_PTR id =
        SetTimer(static_cast<HWND>(window_), IdentifierOf(owner_), intervalMs, &SystemTick::Proc);
    SetWindowLongW(static_cast<HWND>(window_), kRunningSlot, id != 0 ? 1 : 0);
    return id;
}

void SystemTimer::Disarm()
{
    // The system knows the timer by the identifier it was given, the owner's address.
    KillTimer(static_cast<HWND>(window_), IdentifierOf(owner_));
    SetWindowLongW(static_cast<HWND>(window_), kRunningSlot, 0);
}

} // namespace Sarnic::Platform
