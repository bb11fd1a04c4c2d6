#pragma once

#include <cstdint>

#include "controllers/StateController.h"
#include "core/RefPtr.h"
#include "object/View.h"
#include "markup/ControllerFactory.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"

namespace Sarnic {

// A scroll bar built from child views: a press of any button on "IncButton" or
// "DecButton" steps the position up or down; the thumb ("Thumb") stands in the track
// ("Track") where the position puts it between minimum and maximum, follows left-button
// drags and sets the position from where it is dropped; a left press on the track beside
// the thumb pages towards the press. Every requested change of position is raised on the
// view as the custom event "OnPositionChange" (with an empty value), also when clamping
// keeps the old position. Bounds change only through scripts and never clamp the position
// themselves.
//
// The horizontal and the vertical bar differ only in the axis the thumb moves along.
class ScrollBarController : public StateController {
public:
    enum class Axis { HORIZONTAL, VERTICAL };

    // A page is the range divided by this, and at least one step.
    static constexpr int32_t kPagesPerRange = 10;

    int32_t GetPosition() const { return position_; }
    int32_t GetMin() const { return min_; }
    int32_t GetMax() const { return max_; }
    // Clamped to max, then to min; raises "OnPositionChange" when the value differs from
    // the position.
    void SetPosition(int32_t position);
    void SetMin(int32_t min);
    void SetMax(int32_t max);
    void StepUp();
    void StepDown();

    // Fills the class method tables "HorzScrollBar" and "VertScrollBar": the methods of
    // "Object", then the bar's.
    static void RegisterMethods(int tableRef);

protected:
    ScrollBarController(const char* typeName, Axis axis)
        : StateController(typeName), axis_(axis) {}
    ~ScrollBarController() override = default;

    // The track may have another length now.
    void ViewResized(const SNSize& oldSize, const SNSize& newSize) override;
    // The step buttons, the thumb and the track are subscribed to.
    void FindParts() override;
    void LetGoOfParts() override;
    // Places the thumb.
    void ShowState() override;

private:
    // Places the thumb in the track from position, minimum and maximum.
    void LayoutThumb();
    void RaisePositionChange();

    void IncPressed(const UIObject* sender, const SNPoint& point, unsigned button, unsigned keys);
    void DecPressed(const UIObject* sender, const SNPoint& point, unsigned button, unsigned keys);
    void ThumbPressed(const UIObject* sender, const SNPoint& point, unsigned button,
                      unsigned keys);
    void ThumbReleased(const UIObject* sender, const SNPoint& point, unsigned button,
                       unsigned keys);
    void ThumbMoved(const UIObject* sender, const SNPoint& point);
    void TrackPressed(const UIObject* sender, const SNPoint& point, unsigned button,
                      unsigned keys);
    // Adds (true) or removes (false) the handlers on the parts.
    void Subscribe(bool add);

    // Along the axis.
    int32_t Along(const SNPoint& point) const;
    int32_t StartOf(const SNRect& rect) const;
    int32_t LengthOf(const SNRect& rect) const;
    // Where the thumb starts for the position, and the position for a thumb start.
    int32_t ThumbStartFor(int32_t position, const SNRect& track, const SNRect& thumb) const;
    int32_t PositionFor(int32_t thumbStart, const SNRect& track, const SNRect& thumb) const;
    int32_t PageSize() const;

    const Axis axis_;
    int32_t max_ = 100;
    int32_t min_ = 0;
    int32_t position_ = 0;
    int32_t step_ = 1;
    RefPtr<View> incButton_;
    RefPtr<View> decButton_;
    RefPtr<View> thumb_;
    RefPtr<View> track_;
    // While the thumb is dragged: the point of the thumb that was grabbed, along the axis.
    bool dragging_ = false;
    int32_t grab_ = 0;
};

// Moves its thumb from left to right.
class HScrollBarController final : public ScrollBarController,
                                   public BaseCreator<HScrollBarController, Controller>,
                                   public ControllerNodeCreator<HScrollBarController>,
                                   public SerializerLabel<HScrollBarController> {
public:
    static constexpr char TypeName[] = "HorzScrollBar";

private:
    friend class Creator<HScrollBarController>;
    HScrollBarController() : ScrollBarController(TypeName, Axis::HORIZONTAL) {}
    ~HScrollBarController() override = default;
};

// Moves its thumb from top to bottom.
class VScrollBarController final : public ScrollBarController,
                                   public BaseCreator<VScrollBarController, Controller>,
                                   public ControllerNodeCreator<VScrollBarController>,
                                   public SerializerLabel<VScrollBarController> {
public:
    static constexpr char TypeName[] = "VertScrollBar";

private:
    friend class Creator<VScrollBarController>;
    VScrollBarController() : ScrollBarController(TypeName, Axis::VERTICAL) {}
    ~VScrollBarController() override = default;
};

// Registers the script classes "HorzScrollBar" and "VertScrollBar" (the registrar of the
// library's load list; the two have their places apart in it).
void RegisterHorzScrollBarScript();
void RegisterVertScrollBarScript();

} // namespace Sarnic
