#include "platform/SystemTimer.h"
#include "platform/posix/Loop.h"

// Without a window system a timer is one of the loop's: there is no window, and the loop's
// timer id is the identifier.

namespace Sarnic::Platform {

void SystemTimer::Open() {}

void SystemTimer::Close() {}

uintptr_t SystemTimer::Arm(uint32_t intervalMs)
{
    return static_cast<uintptr_t>(Loop::Instance().AddTimer(intervalMs, callback_, owner_));
}

void SystemTimer::Disarm()
{
    Loop::Instance().RemoveTimer(id_);
}

} // namespace Sarnic::Platform
