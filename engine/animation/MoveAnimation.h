#pragma once

#include <cstdint>

#include "animation/UIObjectAnimation.h"
#include "object/Creator.h"

namespace Sarnic {

// Moves a visual object: each frame sets its position, with its margins following, so
// that its anchors keep it where the animation left it.
class MoveAnimation final : public UIObjectAnimation, public Creator<MoveAnimation> {
public:
    static constexpr char TypeName[] = "MoveAnimation";

    void SetStart(const SNPoint& value) { start_ = value; }
    void SetEnd(const SNPoint& value) { end_ = value; }
    const SNPoint& GetStart() const { return start_; }
    const SNPoint& GetEnd() const { return end_; }

    // The script class "MoveAnimation": the methods of "Object", "Animation", "Bind", then
    // "SetStart" and "SetEnd".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<MoveAnimation>;
    MoveAnimation() : UIObjectAnimation(TypeName) {}

    void ApplyFrame(UIObject& target) override;

    SNPoint start_;
    SNPoint end_;
};

} // namespace Sarnic
