#pragma once

#include "core/RefPtr.h"
#include "core/Singleton.h"

namespace Sarnic {

class UIObject;

// The process-wide tracker of the object under the mouse. It holds that object with a
// reference and fires its hover once, when the hover delay has passed after the mouse
// entered it, unless the mouse left it first.
//
// The delay is measured by a timer attached with SetTimer: the tracker stops and starts it
// whenever it takes an object and stops it when it lets go, and the timer calls Fire when
// the delay has passed. Without a timer, hover fires only when Fire is called.
class HoverTracker : public Framework::Singleton<HoverTracker> {
public:
    // The delay timer as the tracker drives it: Start on a running timer does nothing, so
    // a restart is Stop and Start.
    class DelayTimer {
    public:
        virtual void Start() = 0;
        virtual void Stop() = 0;

    protected:
        ~DelayTimer() = default;
    };

    // The timer is not owned; null detaches it.
    void SetTimer(DelayTimer* timer) { timer_ = timer; }

    // Holds the object (releasing the one held before) and restarts the delay.
    void Take(UIObject* object);
    // Lets go of the object when it is the one held, and stops the delay.
    void Release(UIObject* object);
    // The delay has passed: hover on the held object, then the delay stops.
    void Fire();

private:
    friend class Framework::Singleton<HoverTracker>;
    friend struct HoverTrackerTestAccess;
    HoverTracker();
    ~HoverTracker() override;

    void StopTimer();

    RefPtr<UIObject> held_;
    DelayTimer* timer_ = nullptr;
};

} // namespace Sarnic
