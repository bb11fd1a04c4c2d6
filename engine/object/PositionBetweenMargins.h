#pragma once

#include <cstdint>

namespace Sarnic {

// The position of an object anchored to neither edge of a room: the free space (room less
// extent) is shared in the ratio of the two margins, half and half when both are zero. The
// arithmetic is 32-bit and wraps; the division truncates toward zero and runs in 64 bits so
// that no hostile margin can trap it. Shared by an object's own placement and NormalLayout.
int32_t PositionBetweenMargins(int32_t room, int32_t extent, int32_t nearMargin,
                               int32_t farMargin);

} // namespace Sarnic
