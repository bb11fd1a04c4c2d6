#include "object/HoverTracker.h"

#include <utility>

#include "object/UIObject.h"

namespace Sarnic {

HoverTracker::~HoverTracker()
{
    if (held_)
        held_->Release();
}

void HoverTracker::Take(UIObject* object)
{
    if (object != held_) {
        if (object)
            object->AddRef();
        UIObject* old = std::exchange(held_, object);
        if (old)
            old->Release();
    }
    if (held_ && timer_) {
        timer_->Stop();
        timer_->Start();
    }
}

void HoverTracker::Release(UIObject* object)
{
    if (!object || object != held_)
        return;
    held_ = nullptr;
    StopTimer();
    object->Release();
}

void HoverTracker::Fire()
{
    UIObject* object = held_;
    if (object) {
        // The hover handlers may move the mouse out (a leave releases the object here) or
        // drop the tree: the object must outlive its own dispatch.
        object->AddRef();
        object->DispatchMouseHover();
        object->Release();
    }
    StopTimer();
}

void HoverTracker::StopTimer()
{
    if (timer_)
        timer_->Stop();
}

} // namespace Sarnic
