#pragma once

#include <cstdint>

#include "animation/UIObjectAnimation.h"
#include "object/Creator.h"

namespace Sarnic {

// Resizes a visual object: each frame sets its size, with its margins following.
class ResizeAnimation final : public UIObjectAnimation, public Creator<ResizeAnimation> {
public:
    static constexpr char TypeName[] = "SizeAnimation";

    void SetStart(const SNSize& value) { start_ = value; }
    void SetEnd(const SNSize& value) { end_ = value; }
    const SNSize& GetStart() const { return start_; }
    const SNSize& GetEnd() const { return end_; }

    // The script class "SizeAnimation": the methods of "Object", "Animation", "Bind", then
    // "SetStart" and "SetEnd".
    static void RegisterMethods(int tableRef);

private:
    friend class Creator<ResizeAnimation>;
    ResizeAnimation() : UIObjectAnimation(TypeName) {}

    void ApplyFrame(UIObject& target) override;

    SNSize start_;
    SNSize end_;
};

} // namespace Sarnic
