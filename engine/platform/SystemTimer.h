#pragma once

#include <cstdint>

// The system's periodic timer, as the engine's Timer object drives it. Ticks come from the
// calling thread's message loop only, on that thread. On Windows each timer owns a hidden
// message-only window of the class "SNTIMER_CLASS" and one SetTimer timer on it whose
// identifier is the owner's address; elsewhere it is a timer of Platform::Loop
// (posix/Loop.h), whose manual clock tests move. The system coalesces ticks: handlers
// slower than the period do not queue up ticks.

namespace Sarnic::Platform {

class SystemTimer {
public:
    using TickCallback = void (*)(void* owner);

    // The system side (on Windows the hidden window) is made here. Every tick calls the
    // callback with the owner, whose address is also the system timer's identifier.
    SystemTimer(TickCallback callback, void* owner);
    ~SystemTimer();
    SystemTimer(const SystemTimer&) = delete;
    SystemTimer& operator=(const SystemTimer&) = delete;

    // Starts ticking every interval, or restarts the period of a running timer with it.
    // False when the system refused the timer: it is stopped then.
    bool Start(uint32_t intervalMs);
    // A stopped timer stays as it is.
    void Stop();
    bool IsRunning() const { return id_ != 0; }

private:
    // Defined once per system (win32/SystemTimerWin32.cpp, posix/SystemTimerPosix.cpp).
    void Open();
    void Close();
    uintptr_t Arm(uint32_t intervalMs);
    void Disarm();
    // The system's tick callback, nested so that it may reach the owner.
    struct SystemTick;

    TickCallback callback_;
    void* owner_;
    // The system's identifier of the running timer; 0 while stopped.
    uintptr_t id_ = 0;
    // The hidden message-only window (an HWND) on Windows; null elsewhere.
    void* window_ = nullptr;
};

} // namespace Sarnic::Platform
