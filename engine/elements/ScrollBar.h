#pragma once

#include <cstdint>

#include "object/Creator.h"
#include "object/UIObject.h"
#include "script/Event.h"

namespace Sarnic {

class View;

// A small self-drawn vertical scroll bar: an up arrow at the top, a down arrow at the
// bottom, the track between them and the thumb inside the track. It scrolls nothing
// itself: a left click on one of its four areas raises one of four events, and its owner
// (the rich-edit field) scrolls. The owner feeds the thumb with SetScrollState, in its own
// units; with a range of 0 there is no thumb.
//
// Area rectangles are in the parent's coordinates, like GetRect.
class ScrollBar : public UIObject, public Creator<ScrollBar> {
public:
    static constexpr char TypeName[] = "ScrollBar";
    // Height of each arrow area.
    static constexpr int32_t kArrowSize = 20;
    // Width the reading view gives a field's bar.
    static constexpr int32_t kWidth = 20;

    using AreaEvent = Event<void (EmptyType::*)(ScrollBar*)>;

    // Raised by a left click on the track above the thumb, below it, on the up arrow and
    // on the down arrow.
    AreaEvent OnPageUp;
    AreaEvent OnPageDown;
    AreaEvent OnLineUp;
    AreaEvent OnLineDown;

    SNRect GetUpArrowRect() const;
    SNRect GetDownArrowRect() const;
    SNRect GetTrackRect() const;
    // From start and end over range, inside the track; empty at the track's top when the
    // range is 0.
    SNRect GetThumbRect() const;

    int32_t GetRange() const { return range_; }
    int32_t GetStart() const { return start_; }
    int32_t GetEnd() const { return end_; }
    // The length of the content and its visible part, in the owner's units; the bar
    // repaints when they change.
    void SetScrollState(int32_t range, int32_t start, int32_t end);

    // Arrows, track and thumb in fixed colours.
    bool Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha) override;
    // Raises the event of the area under a left click; the bar never raises OnClick.
    bool HandleClick(const SNPoint& point, unsigned button, bool& handled) override;

private:
    friend class Creator<ScrollBar>;
    ScrollBar();
    ~ScrollBar() override = default;

    int32_t range_ = 0;
    int32_t start_ = 0;
    int32_t end_ = 0;
};

// How a view places a field's bar after reading the field: the bar joins the view and
// stands at the field's right edge, kWidth wide and as high as the field. False when the
// view refuses the bar (it has a parent already).
bool AddScrollBarBeside(View& view, ScrollBar& bar, const UIObject& field);

} // namespace Sarnic
