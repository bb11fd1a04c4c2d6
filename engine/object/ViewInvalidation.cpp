// How a view turns the changes of its children into invalidations of its own area, and
// how it batches them while its updates are locked. All rectangles are in this view's
// coordinates unless said otherwise.
#include "object/View.h"

namespace Sarnic {

namespace {

SNRect RectAt(const SNPoint& pos, const SNSize& size)
{
    return SNRect(pos.x, pos.y, Type::Detail::WrapAdd(pos.x, size.cx),
                  Type::Detail::WrapAdd(pos.y, size.cy));
}

} // namespace

void View::Commit(const SNRect& rect)
{
    if (lockCount_ > 0)
        dirty_.Union(dirty_, rect);
    else
        Invalidate(rect);
}

void View::LockUpdate()
{
    if (lockCount_ == 0)
        dirty_.SetEmpty();
    ++lockCount_;
}

void View::UnlockUpdate(bool flush)
{
    // An unlock without a lock would leave the count below zero and the view batching
    // nothing ever again.
    if (lockCount_ == 0)
        return;
    if (--lockCount_ > 0 || !flush || dirty_.IsEmpty())
        return;
    const SNRect area = dirty_;
    dirty_.SetEmpty();
    Invalidate(area);
}

void View::ChildInvalidated(UIObject* child, const SNRect& rect)
{
    SNRect area;
    area.Intersect(rect.OffsetCopy(child->GetPos().x, child->GetPos().y), Bounds());
    Commit(area);
}

void View::ChildMoved(UIObject* child, const SNPoint& oldPos, const SNPoint& newPos)
{
    const SNSize& size = child->GetSize();
    SNRect area;
    area.Union(RectAt(oldPos, size), RectAt(newPos, size));
    area.Intersect(area, Bounds());
    Commit(area);
}

void View::ChildResized(UIObject* child, const SNSize& oldSize, const SNSize& newSize)
{
    const SNPoint& pos = child->GetPos();
    SNRect area;
    area.Union(RectAt(pos, oldSize), RectAt(pos, newSize));
    area.Intersect(area, Bounds());
    Commit(area);
}

void View::ChildPlaced(UIObject*)
{
    ChildrenChanged();
}

void View::OnInvalidate(const SNRect& rect)
{
    if (!floating_) {
        UIObject::OnInvalidate(rect);
        return;
    }
    View* root = RootView();
    if (root && root != this)
        root->FloatingChildInvalidated(this, rect);
}

void View::OnPosChanged(const SNPoint& oldPos, const SNPoint& newPos)
{
    View* root = RootView();
    if (!floating_)
        UIObject::OnPosChanged(oldPos, newPos);
    else if (root && root != this)
        root->FloatingChildMoved(this, oldPos, newPos);

    // The floating views below moved with this view, outside its area.
    SNRect moved;
    if (root && CollectFloatingRects(moved) && !moved.IsEmpty()) {
        SNRect area;
        area.Union(moved, moved.OffsetCopy(Type::Detail::WrapSub(oldPos.x, newPos.x),
                                           Type::Detail::WrapSub(oldPos.y, newPos.y)));
        root->Invalidate(area);
    }
}

void View::OnSizeChanged(const SNSize& oldSize, const SNSize& newSize)
{
    LayOut();
    if (!floating_) {
        UIObject::OnSizeChanged(oldSize, newSize);
        return;
    }
    View* root = RootView();
    if (root && root != this)
        root->FloatingChildResized(this, oldSize, newSize);
}

void View::RepaintChildArea(const SNRect& c, bool hasFloating, const SNRect& floatingArea)
{
    View* root = RootView();
    if (hasFloating && root)
        root->RebuildFloating();
    if (!floatingArea.IsEmpty() && root) {
        // The child's rectangle in root coordinates: this view's root rectangle's corner.
        const SNRect here = GetRootRect();
        SNRect area;
        area.Union(floatingArea, c.OffsetCopy(here.left, here.top));
        root->Invalidate(area);
    } else {
        Invalidate(c);
    }
}

// The root's side for floating views: their rectangles are in root coordinates -------

void View::FloatingChildInvalidated(View* floating, const SNRect& rect)
{
    const SNRect where = floating->GetRootRect();
    SNRect area;
    area.Intersect(rect.OffsetCopy(where.left, where.top), Bounds());
    Commit(area);
}

void View::FloatingChildMoved(View* floating, const SNPoint& oldPos, const SNPoint& newPos)
{
    const SNRect now = floating->GetRootRect();
    SNRect area;
    area.Union(now, now.OffsetCopy(Type::Detail::WrapSub(oldPos.x, newPos.x),
                                   Type::Detail::WrapSub(oldPos.y, newPos.y)));
    area.Intersect(area, Bounds());
    Commit(area);
}

void View::FloatingChildResized(View* floating, const SNSize& oldSize, const SNSize&)
{
    const SNRect now = floating->GetRootRect();
    SNRect area;
    area.Union(now, RectAt(SNPoint(now.left, now.top), oldSize));
    area.Intersect(area, Bounds());
    Commit(area);
}

} // namespace Sarnic
