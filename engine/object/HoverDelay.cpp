#include "object/HoverDelay.h"

#include "object/Timer.h"

namespace Sarnic {

HoverDelay::HoverDelay() : timer_(AdoptRef(Creator<Timer>::CreateInstance()))
{
    timer_->SetInterval(kHoverDelay);
    timer_->OnTick.Add(MakeDelegate(this, &HoverDelay::OnTick));
}

HoverDelay::~HoverDelay() = default;

void HoverDelay::Start()
{
    timer_->Start();
}

void HoverDelay::Stop()
{
    timer_->Stop();
}

void HoverDelay::AttachToTracker()
{
    // Never destroyed: the tracker, a process-wide object itself, may stop the delay while
    // the process ends.
    static HoverDelay* const delay = [] {
        auto* made = new HoverDelay();
        HoverTracker::Instance().SetTimer(made);
        return made;
    }();
    (void)delay;
}

void HoverDelay::OnTick(const Object*)
{
    // Fire stops the delay: hover comes once per enter.
    HoverTracker::Instance().Fire();
}

} // namespace Sarnic
