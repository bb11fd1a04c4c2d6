#pragma once

#include "core/Geometry.h"
#include "object/UIObject.h"
#include "script/Delegate.h"
#include "script/Subscriber.h"

namespace Sarnic {

// Unions the object's invalidations, as a window container collects its dirty rectangle.
// Used by tests and benchmarks.
class DirtyArea : public Subscriber {
public:
    explicit DirtyArea(UIObject& object) : object_(object)
    {
        object.InvalidateEvent.Add(MakeDelegate(this, &DirtyArea::Collect));
    }
    ~DirtyArea() { object_.InvalidateEvent.Remove(MakeDelegate(this, &DirtyArea::Collect)); }
    DirtyArea(const DirtyArea&) = delete;
    DirtyArea& operator=(const DirtyArea&) = delete;

    // The area so far; forgets it.
    SNRect Take()
    {
        const SNRect taken = area_;
        area_.SetEmpty();
        return taken;
    }

private:
    void Collect(const UIObject*, const SNRect& rect) { area_.Union(area_, rect); }

    UIObject& object_;
    SNRect area_;
};

} // namespace Sarnic
