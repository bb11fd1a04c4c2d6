#pragma once

#include <cstdint>

#include "animation/AnimationKinds.h"
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "object/Creator.h"
#include "object/Object.h"

namespace Sarnic {

class View;

// The tool tip of a controlled view: its child view with the id "ToolTips", designed in
// markup like any view. The tip is hidden and floating (the root draws it above everything,
// clipped only by the root); when the pointer rests on the controlled view it fades in
// 16 pixels below the pointer, kept inside the root's right and bottom edges, and leaving
// the view hides it. The controller looks the tip view up on every use and passes it in;
// every operation does nothing for a null tip.
class ToolTips final : public Object, public Creator<ToolTips> {
public:
    // No script class and no markup element.
    static constexpr char TypeName[] = "";
    // How far below the pointer the tip's top edge goes.
    static constexpr int32_t kOffsetBelow = 16;
    // How far above the pointer the tip's bottom edge goes when there is no room below.
    static constexpr int32_t kGapAbove = 2;
    // Ticks of the fade-in (10 ms each).
    static constexpr uint32_t kFadeFrames = 12;

    // Hides the tip and makes it floating.
    void Prepare(View* tip);
    // The last pointer position over the controlled view, in its coordinates.
    void SetPoint(const SNPoint& point) { lastPoint_ = point; }
    const SNPoint& GetPoint() const { return lastPoint_; }
    // Places the tip near the last point and starts a new fade-in (a running one stops).
    void Show(View* tip);
    // Stops the fade-in and hides the tip.
    void Hide(View* tip);

private:
    friend class Creator<ToolTips>;
    ToolTips() : Object(TypeName) {}
    // A running fade is also held by the animation manager and finishes on its own.
    ~ToolTips() override = default;

    void StopFade();
    // Below the pointer, moved left and above it where the root has no room.
    void Place(View& tip) const;

    RefPtr<BlendAnimation> fade_;
    SNPoint lastPoint_;
};

} // namespace Sarnic
