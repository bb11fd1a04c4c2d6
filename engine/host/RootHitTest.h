#pragma once

#include "core/Geometry.h"

namespace Sarnic {

class UIObject;

// The deepest non-transparent object under the point (root coordinates) of a root view, or
// null: the view's DeepHitTest. The window container asks it to tell a press on a child
// from a press on the empty background, which moves the window.
UIObject* RootDeepHitTest(UIObject& root, const Type::SNPoint& point);

} // namespace Sarnic
