// Chooses the compositor: the fast paths, or the reference paths when the environment
// variable SN_GRAPHIC_REFERENCE is "1" at the first draw, or when a test asks for them.
#pragma once

#include "draw/Compositor.h"

namespace SnGraphic {

const Compositor& ActiveCompositor();
void UseReferencePaths(bool on);

} // namespace SnGraphic
