/*
 * Draws a vertical scroll bar and turns left clicks into four events for its owner. Every area is
 * computed afresh from the bar's rectangle and the range, start and end last given to
 * SetScrollState, so drawing and hit testing agree. A click changes no state here: the owner
 * scrolls on the event and reports the new position through SetScrollState, which asks for the
 * repaint.
 */
#include "elements/ScrollBar.h"

#include <algorithm>

#include <snGraphic.h>

#include "object/View.h"

namespace Sarnic {

namespace {

constexpr uint32_t kArrowColor = 0xFF00FF00u;
constexpr uint32_t kTrackColor = 0xFF333333u;
constexpr uint32_t kThumbColor = 0xFFAAAAAAu;

// Fills the area (parent coordinates) in the bar's own coordinates, cut to the clip.
void FillArea(snGraphicCanvas* canvas, const SNRect& area, const SNPoint& origin,
              const SNRect& clip, uint32_t color)
{
    // A bar at (200, 50) has its up arrow at (200, 50, 220, 70) in the parent and at (0, 0, 20,
    // 20) here. An area wholly outside the clip is skipped.
    SNRect own;
    if (!own.Intersect(area.OffsetCopy(-origin.x, -origin.y), clip))
        return;
    const snGraphicRect rect{own.left, own.top, own.right, own.bottom};
    FillSolidRect(canvas, color, &rect);
}

// fraction × height + top + 0.5, kept inside [low, high] before it becomes an integer so
// that no value of the owner's units overflows the conversion.
int32_t ThumbEdge(int32_t value, int32_t range, int32_t height, int32_t top, int32_t low,
                  int32_t high)
{
    // The division is done in double; with integers, any value below the range would give 0. The
    // added 0.5 rounds to the nearest pixel once the cast cuts the fraction off.
    const double edge = static_cast<double>(value) / range * height + top + 0.5;
    return static_cast<int32_t>(std::clamp(edge, static_cast<double>(low),
                                           static_cast<double>(high)));
}

} // namespace

ScrollBar::ScrollBar() : UIObject(TypeName) {}

SNRect ScrollBar::GetUpArrowRect() const
{
    const SNRect r = GetRect();
    return SNRect(r.left, r.top, r.right, Type::Detail::WrapAdd(r.top, kArrowSize));
}

SNRect ScrollBar::GetDownArrowRect() const
{
    const SNRect r = GetRect();
    return SNRect(r.left, Type::Detail::WrapSub(r.bottom, kArrowSize), r.right, r.bottom);
}

SNRect ScrollBar::GetTrackRect() const
{
    const SNRect r = GetRect();
    // A bar less than 40 high gets a bottom above its top: at top 0 and height 30 the track runs
    // from 20 to 10.
    return SNRect(r.left, Type::Detail::WrapAdd(r.top, kArrowSize), r.right,
                  Type::Detail::WrapSub(r.bottom, kArrowSize));
}

SNRect ScrollBar::GetThumbRect() const
{
    const SNRect track = GetTrackRect();
    // Also keeps ThumbEdge from dividing by zero.
    if (range_ == 0)
        return SNRect(track.left, track.top, track.right, track.top);
    const int32_t height = std::max(track.Height(), 1);
    // The thumb never leaves the track; a bar too short for a track gets an empty one.
    const int32_t low = std::min(track.top, track.bottom);
    const int32_t high = std::max(track.top, track.bottom);
    // With a track from 20 to 120, range 200, start 50 and end 100, the edges are 45.5 and 70.5,
    // so the thumb runs from 45 to 70.
    const int32_t top = ThumbEdge(start_, range_, height, track.top, low, high);
    const int32_t bottom = ThumbEdge(end_, range_, height, track.top, low, high);
    return SNRect(track.left, std::max(top, track.top), track.right,
                  std::min(bottom, track.bottom));
}

void ScrollBar::SetScrollState(int32_t range, int32_t start, int32_t end)
{
    // Unchanged values cost no repaint, so the owner may report its state as often as it likes.
    if (range == range_ && start == start_ && end == end_)
        return;
    range_ = range;
    start_ = start;
    end_ = end;
    Update();
}

bool ScrollBar::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t)
{
    const SNPoint origin = GetPos();
    FillArea(canvas, GetUpArrowRect(), origin, clip, kArrowColor);
    FillArea(canvas, GetDownArrowRect(), origin, clip, kArrowColor);
    // Painted before the thumb, which lies inside the track and would otherwise be covered.
    FillArea(canvas, GetTrackRect(), origin, clip, kTrackColor);
    if (range_ != 0)
        FillArea(canvas, GetThumbRect(), origin, clip, kThumbColor);
    return true;
}

bool ScrollBar::HandleClick(const SNPoint& point, unsigned button, bool& handled)
{
    // Set for every button, and every path returns true, so a click that raises no event is still
    // consumed.
    handled = true;
    if (button != kLeftButton)
        return true;
    // The click arrives in the bar's own coordinates, while the area rectangles are in the
    // parent's.
    const SNPoint p = point + GetPos();
    // Tested before the down arrow, so it wins where the two overlap in a bar less than 40 high.
    if (GetUpArrowRect().PtInRect(p)) {
        OnLineUp.Raise(this);
        return true;
    }
    if (GetDownArrowRect().PtInRect(p)) {
        OnLineDown.Raise(this);
        return true;
    }
    const SNRect track = GetTrackRect();
    if (!track.PtInRect(p))
        return true;
    // Without a range the thumb lies above the whole track.
    if (range_ == 0) {
        OnPageDown.Raise(this);
        return true;
    }
    const SNRect thumb = GetThumbRect();
    if (thumb.PtInRect(p))
        return true;
    // With a thumb from 45 to 70, a click at 30 pages up and one at 90 pages down; a click on the
    // thumb itself has already returned.
    if (p.y < thumb.top)
        OnPageUp.Raise(this);
    else if (p.y > thumb.bottom)
        OnPageDown.Raise(this);
    return true;
}

bool AddScrollBarBeside(View& view, ScrollBar& bar, const UIObject& field)
{
    // A refused bar keeps its old rectangle.
    if (!view.AddChild(&bar))
        return false;
    const SNRect f = field.GetRect();
    // The bar stands outside the field, not over it: a field at (10, 10, 210, 110) gets its bar at
    // (210, 10, 230, 110). This is done once, from the rectangle the field has now.
    bar.SetRect(SNRect(f.right, f.top, Type::Detail::WrapAdd(f.right, ScrollBar::kWidth), f.bottom),
                true);
    return true;
}

} // namespace Sarnic
