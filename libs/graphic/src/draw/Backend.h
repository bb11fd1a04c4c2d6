// Chooses the compositor: the fast paths of the widest tier this CPU has, or the reference
// paths when the environment variable SN_GRAPHIC_REFERENCE is "1" at the first draw, or
// whichever tier a test asks for.
#pragma once

#include "draw/Compositor.h"

namespace SnGraphic {

enum class PathTier { Reference, Baseline, Avx2, Best };

const Compositor& ActiveCompositor();
// False, changing nothing, when this build or CPU lacks the tier.
bool UsePaths(PathTier tier);

} // namespace SnGraphic
