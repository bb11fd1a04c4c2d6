#pragma once

#include <cstdint>

#include "animation/UIObjectAnimation.h"
#include "object/Creator.h"

namespace Sarnic {

// Fades a visual object: each frame sets its blend value (the low 8 bits of the
// interpolated value) and shows it unless that value is 0. Start 0 and end 255 by default.
class BlendAnimation final : public UIObjectAnimation, public Creator<BlendAnimation> {
public:
    static constexpr char TypeName[] = "BlendAnimation";

    void SetStart(uint8_t value) { start_ = value; }
    void SetEnd(uint8_t value) { end_ = value; }
    uint8_t GetStart() const { return start_; }
    uint8_t GetEnd() const { return end_; }

    // The script class "BlendAnimation": the methods of "Object", "Animation", "Bind", then
    // "SetStart" and "SetEnd".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<BlendAnimation>;
    BlendAnimation() : UIObjectAnimation(TypeName) {}

    void ApplyFrame(UIObject& target) override;

    uint8_t start_ = 0;
    uint8_t end_ = 255;
};

} // namespace Sarnic
