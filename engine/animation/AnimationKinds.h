#pragma once

#include <cstdint>

#include "animation/ValueAnimation.h"
#include "core/Geometry.h"

namespace Sarnic {

// The four animation kinds. Each Apply sets the target's property from components that
// `lerp(start, end)` interpolates for the current frame; position, size and rectangle
// changes let the margins follow, so anchors keep the object where the animation left it.

// Moves a visual object.
struct MoveKind {
    static constexpr char TypeName[] = "MoveAnimation";
    using Value = SNPoint;
    static constexpr SNPoint kDefaultStart{};
    static constexpr SNPoint kDefaultEnd{};
    template <typename Lerp>
    static void Apply(UIObject& target, const SNPoint& start, const SNPoint& end, Lerp lerp)
    {
        target.SetPos(SNPoint(lerp(start.x, end.x), lerp(start.y, end.y)), true);
    }
};

// Resizes a visual object.
struct SizeKind {
    static constexpr char TypeName[] = "SizeAnimation";
    using Value = SNSize;
    static constexpr SNSize kDefaultStart{};
    static constexpr SNSize kDefaultEnd{};
    template <typename Lerp>
    static void Apply(UIObject& target, const SNSize& start, const SNSize& end, Lerp lerp)
    {
        target.SetSize(SNSize(lerp(start.cx, end.cx), lerp(start.cy, end.cy)), true);
    }
};

// Moves and resizes at once: each edge is interpolated on its own; inverted rectangles are
// passed on as computed.
struct RectKind {
    static constexpr char TypeName[] = "RectAnimation";
    using Value = SNRect;
    static constexpr SNRect kDefaultStart{};
    static constexpr SNRect kDefaultEnd{};
    template <typename Lerp>
    static void Apply(UIObject& target, const SNRect& start, const SNRect& end, Lerp lerp)
    {
        target.SetRect(SNRect(lerp(start.left, end.left), lerp(start.top, end.top),
                              lerp(start.right, end.right), lerp(start.bottom, end.bottom)),
                       true);
    }
};

// Fades: the blend value is the low 8 bits of the interpolated value, and the object is
// shown unless that value is 0. Fades in by default.
struct BlendKind {
    static constexpr char TypeName[] = "BlendAnimation";
    using Value = uint8_t;
    static constexpr uint8_t kDefaultStart = 0;
    static constexpr uint8_t kDefaultEnd = 255;
    template <typename Lerp>
    static void Apply(UIObject& target, uint8_t start, uint8_t end, Lerp lerp)
    {
        // Computed signed: an acceleration above 100 may leave 0 to 255.
        const int32_t blend = lerp(start, end);
        target.SetVisible(blend != 0);
        target.SetBlendValue(static_cast<uint8_t>(blend));
    }
};

using MoveAnimation = ValueAnimation<MoveKind>;
using ResizeAnimation = ValueAnimation<SizeKind>;
using RectAnimation = ValueAnimation<RectKind>;
using BlendAnimation = ValueAnimation<BlendKind>;

extern template class ValueAnimation<MoveKind>;
extern template class ValueAnimation<SizeKind>;
extern template class ValueAnimation<RectKind>;
extern template class ValueAnimation<BlendKind>;

} // namespace Sarnic
