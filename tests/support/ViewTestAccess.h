#pragma once

#include "object/View.h"

namespace Sarnic {

// Whether a view's updates are locked, for tests that check every lock was undone. Link
// sn_object.
struct ViewTestAccess {
    static bool IsUpdateLocked(const View& view) { return view.lockCount_ > 0; }
};

} // namespace Sarnic
