/*
 * Turns presses, drags and script calls into one position and keeps the thumb standing where that
 * position puts it. The handlers work out a wanted position and pass it to SetPosition, which
 * bounds it, places the thumb and then raises the event. ThumbStartFor and PositionFor map between
 * position and thumb start in opposite directions, equal up to rounding. Sums are widened to 64
 * bits and saturated on the way back.
 */
#include "controllers/ScrollBarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "object/View.h"

namespace Sarnic {

namespace {

constexpr char kIncButton[] = "IncButton";
constexpr char kDecButton[] = "DecButton";
constexpr char kThumb[] = "Thumb";
constexpr char kTrack[] = "Track";
constexpr char kPositionChange[] = "OnPositionChange";

// Pins to the nearest limit, so a step up from the largest int32_t stays there and does not wrap
// to a negative position.
int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// value × numerator / denominator, rounded to the nearest integer; the denominator is
// positive and the result lies between 0 and the numerator.
int64_t Scale(int64_t value, int64_t numerator, int64_t denominator)
{
    // Dividing in double keeps the fraction for llround, which takes halves away from zero: 1 × 5
    // / 2 gives 3, where integer division would give 2.
    return std::llround(static_cast<double>(value) * static_cast<double>(numerator) /
                        static_cast<double>(denominator));
}

} // namespace

// Position and bounds ---------------------------------------------------------------------

void ScrollBarController::SetPosition(int32_t position)
{
    // The test uses the request before clamping: at position 100 with maximum 100, a request for
    // 100 ends here, while 101 goes on and raises the event with 100 kept.
    if (position == position_)
        return;
    position_ = position;
    // The minimum is applied last and wins when the bounds cross: minimum 10 and maximum 5 give
    // 10.
    if (position_ > max_)
        position_ = max_;
    if (position_ < min_)
        position_ = min_;
    // The thumb is placed before the event is raised, so a handler that calls SetPosition again
    // does not have its result overwritten by this call.
    ShowState();
    RaisePositionChange();
}

void ScrollBarController::SetMin(int32_t min)
{
    if (min == min_)
        return;
    // The position may now lie below the minimum. With position 0 and a new minimum of 20, the
    // thumb stands at the track's start while GetPosition still returns 0.
    min_ = min;
    ShowState();
}

void ScrollBarController::SetMax(int32_t max)
{
    if (max == max_)
        return;
    max_ = max;
    ShowState();
}

void ScrollBarController::StepUp()
{
    SetPosition(Saturate(int64_t{position_} + step_));
}

void ScrollBarController::StepDown()
{
    SetPosition(Saturate(int64_t{position_} - step_));
}

int32_t ScrollBarController::PageSize() const
{
    // A range of 0 to 100 gives a page of 10; for 0 to 5 the division gives 0, so the step of 1 is
    // used.
    const int64_t range = int64_t{max_} - min_;
    return Saturate(std::max<int64_t>(step_, range / kPagesPerRange));
}

void ScrollBarController::RaisePositionChange()
{
    if (View* view = GetView()) {
        // Keeps the view alive while its handlers run, even if one of them drops the last other
        // reference.
        RefPtr<View> hold(view);
        view->RaiseCustomEvent(kPositionChange, SNData());
    }
}

// Hooks -----------------------------------------------------------------------------------

void ScrollBarController::ViewResized(const SNSize&, const SNSize&)
{
    ShowState();
}

void ScrollBarController::FindParts()
{
    View* view = GetView();
    incButton_ = RefPtr<View>(view->GetChildView(kIncButton));
    decButton_ = RefPtr<View>(view->GetChildView(kDecButton));
    thumb_ = RefPtr<View>(view->GetChildView(kThumb));
    track_ = RefPtr<View>(view->GetChildView(kTrack));
    Subscribe(true);
}

void ScrollBarController::Subscribe(bool add)
{
    // One list of parts and events serves both directions, so what is added on attaching is also
    // what is removed on letting go.
    auto apply = [add](auto& event, auto delegate) {
        if (add)
            event.Add(delegate);
        else
            event.Remove(delegate);
    };
    if (incButton_)
        apply(incButton_->OnMouseDown, MakeDelegate(this, &ScrollBarController::IncPressed));
    if (decButton_)
        apply(decButton_->OnMouseDown, MakeDelegate(this, &ScrollBarController::DecPressed));
    if (thumb_) {
        apply(thumb_->OnMouseDown, MakeDelegate(this, &ScrollBarController::ThumbPressed));
        apply(thumb_->OnMouseUp, MakeDelegate(this, &ScrollBarController::ThumbReleased));
        apply(thumb_->OnMouseMove, MakeDelegate(this, &ScrollBarController::ThumbMoved));
    }
    if (track_)
        apply(track_->OnMouseDown, MakeDelegate(this, &ScrollBarController::TrackPressed));
}

void ScrollBarController::LetGoOfParts()
{
    // Must come before the pointers are cleared, since Subscribe skips null parts and would leave
    // the handlers in place.
    Subscribe(false);
    incButton_ = nullptr;
    decButton_ = nullptr;
    thumb_ = nullptr;
    track_ = nullptr;
    dragging_ = false;
}

// Parts -----------------------------------------------------------------------------------

void ScrollBarController::IncPressed(const UIObject*, const SNPoint&, unsigned, unsigned)
{
    StepUp();
}

void ScrollBarController::DecPressed(const UIObject*, const SNPoint&, unsigned, unsigned)
{
    StepDown();
}

void ScrollBarController::ThumbPressed(const UIObject*, const SNPoint& point, unsigned button,
                                       unsigned)
{
    if (button != UIObject::kLeftButton)
        return;
    dragging_ = true;
    grab_ = Along(point);
}

void ScrollBarController::ThumbReleased(const UIObject*, const SNPoint&, unsigned button,
                                        unsigned)
{
    if (button == UIObject::kLeftButton)
        dragging_ = false;
}

void ScrollBarController::ThumbMoved(const UIObject*, const SNPoint& point)
{
    if (!dragging_ || !thumb_ || !track_)
        return;
    // The point is in the thumb's coordinates, and the thumb moves under it.
    const SNRect thumb = thumb_->GetRect();
    // Subtracting the grabbed offset keeps the same point of the thumb under the pointer: a thumb
    // at 50 grabbed at 4, with the pointer now at 9, should start at 55.
    const int64_t start = int64_t{StartOf(thumb)} + Along(point) - grab_;
    SetPosition(PositionFor(Saturate(start), track_->GetRect(), thumb));
}

void ScrollBarController::TrackPressed(const UIObject*, const SNPoint& point, unsigned button,
                                       unsigned)
{
    if (button != UIObject::kLeftButton || !track_)
        return;
    const SNRect track = track_->GetRect();
    const int64_t pressed = int64_t{StartOf(track)} + Along(point);
    // Without a thumb, the place of the position in the track stands for it.
    const SNRect thumb = thumb_ ? thumb_->GetRect() : SNRect();
    const int64_t before = thumb_ ? StartOf(thumb) : ThumbStartFor(position_, track, thumb);
    const int64_t after = thumb_ ? before + LengthOf(thumb) : before;
    // The thumb's end is exclusive: for a thumb at 50 with length 20, a press at 49 pages down, 50
    // to 69 does nothing and 70 pages up.
    if (pressed < before)
        SetPosition(Saturate(int64_t{position_} - PageSize()));
    else if (pressed >= after)
        SetPosition(Saturate(int64_t{position_} + PageSize()));
}

// Thumb placement -------------------------------------------------------------------------

void ScrollBarController::ShowState()
{
    Refresh([this] { LayoutThumb(); });
}

void ScrollBarController::LayoutThumb()
{
    if (!thumb_ || !track_)
        return;
    const SNRect thumb = thumb_->GetRect();
    const int32_t start = ThumbStartFor(position_, track_->GetRect(), thumb);
    // Only the coordinate along the axis changes; the other keeps the thumb's present value.
    const SNPoint pos = axis_ == Axis::HORIZONTAL ? SNPoint(start, thumb.top)
                                                  : SNPoint(thumb.left, start);
    // The margins follow, so the view's own layout keeps the thumb where it is.
    thumb_->SetPos(pos, true);
}

int32_t ScrollBarController::ThumbStartFor(int32_t position, const SNRect& track,
                                           const SNRect& thumb) const
{
    const int64_t travel = int64_t{LengthOf(track)} - LengthOf(thumb);
    const int64_t range = int64_t{max_} - min_;
    // A thumb that fills the track or an empty range leaves nothing to map, and Scale needs a
    // positive denominator.
    if (travel <= 0 || range <= 0)
        return StartOf(track);
    // The position can be outside the bounds after SetMin or SetMax; clamping the offset keeps the
    // thumb within the track. Position 25 of 0 to 100 with a travel of 180 gives an offset of 45.
    const int64_t offset = std::clamp<int64_t>(int64_t{position} - min_, 0, range);
    return Saturate(StartOf(track) + Scale(offset, travel, range));
}

int32_t ScrollBarController::PositionFor(int32_t thumbStart, const SNRect& track,
                                         const SNRect& thumb) const
{
    const int64_t travel = int64_t{LengthOf(track)} - LengthOf(thumb);
    const int64_t range = int64_t{max_} - min_;
    // Returning the current position makes SetPosition return early, so such a drag raises no
    // event.
    if (travel <= 0 || range <= 0)
        return position_;
    // Dragging past either end of the track yields the minimum or the maximum.
    const int64_t offset = std::clamp<int64_t>(int64_t{thumbStart} - StartOf(track), 0, travel);
    // When the range exceeds the travel, a drag skips positions: with range 1000 and travel 180,
    // the first pixel gives 6 and the second 11.
    return Saturate(min_ + Scale(offset, range, travel));
}

int32_t ScrollBarController::Along(const SNPoint& point) const
{
    return axis_ == Axis::HORIZONTAL ? point.x : point.y;
}

int32_t ScrollBarController::StartOf(const SNRect& rect) const
{
    return axis_ == Axis::HORIZONTAL ? rect.left : rect.top;
}

int32_t ScrollBarController::LengthOf(const SNRect& rect) const
{
    return axis_ == Axis::HORIZONTAL ? rect.Width() : rect.Height();
}

} // namespace Sarnic
