#pragma once

#include <cstdint>

#include "animation/UIObjectAnimation.h"
#include "object/Creator.h"

namespace Sarnic {

// Moves and resizes a visual object at once: each edge is interpolated on its own and
// the frame sets the rectangle, with the margins following. Inverted rectangles are passed
// on as computed.
class RectAnimation final : public UIObjectAnimation, public Creator<RectAnimation> {
public:
    static constexpr char TypeName[] = "RectAnimation";

    void SetStart(const SNRect& value) { start_ = value; }
    void SetEnd(const SNRect& value) { end_ = value; }
    const SNRect& GetStart() const { return start_; }
    const SNRect& GetEnd() const { return end_; }

    // The script class "RectAnimation": the methods of "Object", "Animation", "Bind", then
    // "SetStart" and "SetEnd".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<RectAnimation>;
    RectAnimation() : UIObjectAnimation(TypeName) {}

    void ApplyFrame(UIObject& target) override;

    SNRect start_;
    SNRect end_;
};

} // namespace Sarnic
