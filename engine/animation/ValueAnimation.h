#pragma once

#include <cstdint>

#include "animation/UIObjectAnimation.h"
#include "object/Creator.h"

namespace Sarnic {

// An animation that takes one property of its target from a start to an end value. The
// kind (see AnimationKinds.h) names the script class, the value type and its defaults, and
// applies one frame from the interpolated components.
template <typename Kind>
class ValueAnimation final : public UIObjectAnimation, public Creator<ValueAnimation<Kind>> {
public:
    using Value = typename Kind::Value;
    static constexpr const char* TypeName = Kind::TypeName;

    void SetStart(const Value& value) { start_ = value; }
    void SetEnd(const Value& value) { end_ = value; }
    const Value& GetStart() const { return start_; }
    const Value& GetEnd() const { return end_; }

    // The script class: the methods of "Object", "Animation", "Bind", then "SetStart" and
    // "SetEnd".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<ValueAnimation>;
    ValueAnimation() : UIObjectAnimation(Kind::TypeName) {}

    void ApplyFrame(UIObject& target) override
    {
        Kind::Apply(target, start_, end_,
                    [this](int32_t start, int32_t end) { return Interpolate(start, end); });
    }

    Value start_ = Kind::kDefaultStart;
    Value end_ = Kind::kDefaultEnd;
};

} // namespace Sarnic
