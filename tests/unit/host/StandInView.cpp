/*
 * Draws a box and its children, finds the child under a point and hands it mouse events, in place
 * of a full root view. The child vector gives the paint order and, read backwards, the hit order,
 * so picture and mouse agree on which child is on top. A press stores its child in captured_, the
 * next release goes to that child wherever the pointer is, and a click looks for a child anew.
 */
#include "StandInView.h"

#include "host/RootHitTest.h"

namespace Sarnic {

// The window container's question to its root view, answered by the stand-in.
UIObject* RootDeepHitTest(UIObject& root, const Type::SNPoint& point)
{
    // The cast is unchecked, so the root must really be a StandInView.
    return static_cast<Test::StandInView&>(root).DeepHitTest(point);
}

namespace Test {

bool ColorBox::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t)
{
    drawn.push_back(clip);
    if (color) {
        const snGraphicRect r{clip.left, clip.top, clip.right, clip.bottom};
        FillSolidRectEx(canvas, color, &r, SN_GRAPHIC_FILL_COPY);
    }
    return true;
}

StandInView::~StandInView()
{
    for (UIObject* child : children_) {
        // The links go before the reference: a child that someone else still holds must not point
        // to a dead parent.
        SetTreeLinks(*child, nullptr, nullptr, nullptr);
        child->Release();
    }
}

void StandInView::Add(UIObject* child, const SNRect& rect)
{
    child->AddRef();
    SetTreeLinks(*child, this, nullptr, nullptr);
    child->SetRect(rect, false);
    children_.push_back(child);
}

UIObject* StandInView::ChildAt(const SNPoint& point) const
{
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->HitTest(point))
            return *it;
    }
    return nullptr;
}

UIObject* StandInView::DeepHitTest(const SNPoint& point) const
{
    UIObject* hit = ChildAt(point);
    // A transparent child on top gives null; the search does not go on to the children below it.
    return hit && !hit->GetTransparent() ? hit : nullptr;
}

bool StandInView::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha)
{
    ColorBox::Draw(canvas, clip, alpha);
    for (UIObject* child : children_) {
        const SNRect r = child->GetRect();
        SNRect part;
        if (!part.Intersect(clip, r))
            continue;
        snGraphicPoint origin;
        GetWindowOrg(canvas, &origin);
        // Puts the child's (0, 0) at its corner: for a child at (20, 20) and origin (0, 0) the new
        // origin is (-20, -20), and a part starting at (25, 25) is passed as (5, 5).
        SetWindowOrg(canvas, origin.x - r.left, origin.y - r.top, nullptr);
        child->Draw(canvas, part.OffsetCopy(-r.left, -r.top), alpha);
        SetWindowOrg(canvas, origin.x, origin.y, nullptr);
    }
    return true;
}

bool StandInView::HandleClick(const SNPoint& p, unsigned button, bool& handled)
{
    handled = true;
    UIObject* hit = ChildAt(p);
    if (!hit)
        return false;
    bool taken = true;
    hit->DispatchClick(p - hit->GetPos(), button, taken);
    return taken;
}

bool StandInView::HandleMouseDown(const SNPoint& p, unsigned button, unsigned keys,
                                  bool& handled)
{
    handled = true;
    captured_ = ChildAt(p);
    if (!captured_)
        return false;
    bool taken = true;
    captured_->DispatchMouseDown(p - captured_->GetPos(), button, keys, taken);
    return taken;
}

bool StandInView::HandleMouseUp(const SNPoint& p, unsigned button, unsigned keys,
                                bool& handled)
{
    handled = true;
    UIObject* captured = captured_;
    // Cleared before the dispatch, so handlers already find the capture ended.
    captured_ = nullptr;
    if (!captured)
        return false;
    bool taken = true;
    captured->DispatchMouseUp(p - captured->GetPos(), button, keys, taken);
    return taken;
}

void StandInView::ChildInvalidated(UIObject* child, const SNRect& rect)
{
    SNRect area;
    area.Intersect(rect.OffsetCopy(child->GetPos().x, child->GetPos().y),
                   SNRect(0, 0, GetSize().cx, GetSize().cy));
    Invalidate(area);
}

} // namespace Test
} // namespace Sarnic
