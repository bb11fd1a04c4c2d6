#include "object/Timer.h"
#include "platform/posix/Loop.h"

// Without a window system a timer is one of the loop's: there is no window, and the loop's
// timer id is the identifier.

namespace Sarnic {

struct Timer::SystemTick {
    static void OnLoopTick(void* context) { static_cast<Timer*>(context)->Tick(); }
};

void Timer::OpenSystemSide() {}

void Timer::CloseSystemSide() {}

uintptr_t Timer::ArmSystemTimer()
{
    return static_cast<uintptr_t>(
        Platform::Loop::Instance().AddTimer(interval_, &SystemTick::OnLoopTick, this));
}

void Timer::DisarmSystemTimer()
{
    Platform::Loop::Instance().RemoveTimer(timerId_);
}

} // namespace Sarnic
