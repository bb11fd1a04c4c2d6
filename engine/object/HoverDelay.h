#pragma once

#include <cstdint>

#include "core/RefPtr.h"
#include "object/HoverTracker.h"
#include "script/Subscriber.h"

namespace Sarnic {

class Object;
class Timer;

// The hover tracker's delay on a real timer: a Timer of 200 ms whose tick fires the
// tracker's hover. The tracker starts and stops it (HoverTracker::SetTimer).
class HoverDelay final : public HoverTracker::DelayTimer, public Subscriber {
public:
    // How long the mouse rests on an object before its hover.
    static constexpr uint32_t kHoverDelay = 200;

    HoverDelay();
    ~HoverDelay();
    HoverDelay(const HoverDelay&) = delete;
    HoverDelay& operator=(const HoverDelay&) = delete;

    void Start() override;
    void Stop() override;

    // Attaches the process's delay to HoverTracker::Instance(), once; the library's load
    // code calls it. The delay and its timer live for the rest of the process.
    static void AttachToTracker();

private:
    void OnTick(const Object* sender);

    RefPtr<Timer> timer_;
};

} // namespace Sarnic
