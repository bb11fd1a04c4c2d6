#pragma once

#include "object/HoverTracker.h"

namespace Sarnic {

// What the hover tracker holds, for tests: the object under the mouse stays held until the
// mouse leaves it, so a test that ends with the mouse inside lets go of it for the
// live-object check. Link sn_object.
struct HoverTrackerTestAccess {
    static UIObject* Held() { return HoverTracker::Instance().held_.get(); }

    // Lets go of the held object, if any.
    static void LetGo()
    {
        if (UIObject* held = Held())
            HoverTracker::Instance().Release(held);
    }
};

} // namespace Sarnic
