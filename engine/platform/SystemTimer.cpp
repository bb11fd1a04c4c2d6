/*
 * Drives the per-system Open, Arm, Disarm and Close, with a nonzero id_ marking an armed timer.
 */
#include "platform/SystemTimer.h"

namespace Sarnic::Platform {

SystemTimer::SystemTimer(TickCallback callback, void* owner) : callback_(callback), owner_(owner)
{
    Open();
}

SystemTimer::~SystemTimer()
{
    // Disarm must come first: on Windows it uses the window that Close destroys.
    Stop();
    Close();
}

bool SystemTimer::Start(uint32_t intervalMs)
{
    Stop();
    id_ = Arm(intervalMs);
    return id_ != 0;
}

void SystemTimer::Stop()
{
    if (id_ == 0)
        return;
    Disarm();
    id_ = 0;
}

} // namespace Sarnic::Platform
