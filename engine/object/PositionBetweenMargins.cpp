/*
 * Finds where an object sits along one axis when its margins act as weights instead of fixed
 * distances.
 */
#include "object/PositionBetweenMargins.h"

#include "core/Geometry.h"

namespace Sarnic {

namespace {

using Type::Detail::WrapAdd;
using Type::Detail::WrapSub;

int32_t WrapAbs(int32_t v)
{
    return v < 0 ? WrapSub(0, v) : v;
}

} // namespace

// Room 100, extent 40, margins 10 and 20: 60 is free, 10 * 60 / 30 gives 20.
int32_t PositionBetweenMargins(int32_t room, int32_t extent, int32_t nearMargin,
                               int32_t farMargin)
{
    const int32_t free = WrapSub(room, extent);
    const int32_t weights = WrapAdd(WrapAbs(nearMargin), WrapAbs(farMargin));
    int64_t share;
    if (weights != 0) {
        const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(nearMargin) *
                                                     static_cast<uint32_t>(free));
        // weights can be -1, and INT32_MIN / -1 overflows 32 bits.
        share = static_cast<int64_t>(product) / weights;
    } else {
        share = static_cast<int64_t>(free) / 2;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(share));
}

} // namespace Sarnic
