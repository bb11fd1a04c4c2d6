#include "object/HoverTracker.h"

#include <utility>

#include "object/UIObject.h"

namespace Sarnic {

// Out of line, where the held object's class is complete.
HoverTracker::HoverTracker() = default;
HoverTracker::~HoverTracker() = default;

void HoverTracker::Take(UIObject* object)
{
    if (object != held_)
        held_ = RefPtr<UIObject>(object);
    if (held_ && timer_) {
        timer_->Stop();
        timer_->Start();
    }
}

void HoverTracker::Release(UIObject* object)
{
    if (!object || object != held_)
        return;
    // Released last: the object's destructor may reach the tracker again.
    const RefPtr<UIObject> let = std::move(held_);
    StopTimer();
}

void HoverTracker::Fire()
{
    // The hover handlers may move the mouse out (a leave releases the object here) or drop
    // the tree: the object must outlive its own dispatch.
    if (const RefPtr<UIObject> object = held_)
        object->DispatchMouseHover();
    StopTimer();
}

void HoverTracker::StopTimer()
{
    if (timer_)
        timer_->Stop();
}

} // namespace Sarnic
