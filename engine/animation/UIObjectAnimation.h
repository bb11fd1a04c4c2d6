#pragma once

#include "animation/Animation.h"
#include "core/RefPtr.h"
#include "object/UIObject.h"

namespace Sarnic {

// An animation of one property of one visual object, its target, which it holds with a
// reference from Bind until another Bind or its destruction. Without a target, or with a
// frame count of 0, frames change nothing; the timing still runs and the end event still
// comes. The animation never reads the object: it applies its own start and end values.
class UIObjectAnimation : public Animation {
public:
    // False when the object is the target already; otherwise the new target (null unbinds)
    // replaces the old one, whose reference is given back.
    bool Bind(UIObject* object);
    UIObject* GetTarget() const { return target_.get(); }

    // "Bind", after the methods of "Object" and "Animation".
    static void RegisterMethods(int tableRef);

protected:
    using Animation::Animation;
    ~UIObjectAnimation() override = default;

    void OnFrame() final;
    // Applies the interpolated value of the current frame to the target.
    virtual void ApplyFrame(UIObject& target) = 0;

private:
    RefPtr<UIObject> target_;
};

} // namespace Sarnic
