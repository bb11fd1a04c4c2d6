// Floating views: children for ownership, ids, layout and values, but drawn and hit by the
// root above everything else. The root keeps them in its floating list, in document order.
#include <algorithm>

#include "object/View.h"

namespace Sarnic {

void View::SetFloating(bool floating)
{
    if (floating == floating_)
        return;
    // The area the view covered, then the area it covers: the two differ when the parent
    // cuts the view.
    Update();
    StoreFloating(floating);
    // The root draws exactly the views of its list, so the list follows every change.
    if (View* root = RootView(); root && root != this)
        root->RebuildFloating();
    Update();
}

void View::StoreFloating(bool floating)
{
    if (floating == floating_)
        return;
    floating_ = floating;
    // The walks see the flag only of views they reach as views.
    if (View* parent = AsView(GetParent()))
        parent->CountFloatingBelow(1, floating);
}

void View::CountFloatingOf(const UIObject& child, bool added)
{
    if (const View* view = AsView(&child)) {
        if (const size_t count = view->floatingBelow_ + (view->floating_ ? 1 : 0))
            CountFloatingBelow(count, added);
    }
}

void View::CountFloatingBelow(size_t count, bool added)
{
    // A walk from above descends only into views, so the count stops below any other parent.
    for (View* view = this; view; view = AsView(view->GetParent()))
        view->floatingBelow_ = added ? view->floatingBelow_ + count : view->floatingBelow_ - count;
}

void View::AddFloating(View* view)
{
    if (std::find(floatingList_.begin(), floatingList_.end(), view) != floatingList_.end())
        return;
    floatingList_.emplace_back(view);
}

void View::ReleaseFloatingList()
{
    // Emptied before the releases, which may run destructors that look at the list.
    std::vector<RefPtr<View>> list;
    list.swap(floatingList_);
}

void View::RebuildFloating()
{
    ReleaseFloatingList();
    if (floatingBelow_ == 0)
        return;
    // A pre-order walk that never leaves this view's subtree nor enters a tree without any.
    const UIObject* o = first_.get();
    while (o) {
        const View* view = AsView(o);
        if (view && view->floating_)
            AddFloating(const_cast<View*>(view));
        if (view && view->first_ && view->floatingBelow_ > 0) {
            o = view->first_.get();
            continue;
        }
        while (o != this && !o->GetNextSibling())
            o = o->GetParent();
        o = o == this ? nullptr : o->GetNextSibling();
    }
}

void View::GatherFloating()
{
    for (UIObject* child = first_.get(); child; child = child->GetNextSibling()) {
        View* view = AsView(child);
        if (!view)
            continue;
        if (view->floating_)
            AddFloating(view);
        std::vector<RefPtr<View>> gathered;
        gathered.swap(view->floatingList_);
        for (const RefPtr<View>& entry : gathered)
            AddFloating(entry.get());
    }
}

bool View::CollectFloatingRects(SNRect& out) const
{
    if (floatingBelow_ == 0)
        return false;
    for (const UIObject* child = first_.get(); child; child = child->GetNextSibling()) {
        const View* view = AsView(child);
        if (!view)
            continue;
        if (view->floating_ && view->GetVisible())
            out.Union(out, view->GetRootRect());
        view->CollectFloatingRects(out);
    }
    return true;
}

void View::InvalidateFloatingDescendants()
{
    if (floatingBelow_ == 0)
        return;
    View* root = nullptr;
    for (UIObject* child = first_.get(); child; child = child->GetNextSibling()) {
        View* view = AsView(child);
        if (!view)
            continue;
        if (view->floating_) {
            if (!root)
                root = RootView();
            if (root)
                root->Invalidate(view->GetRootRect());
        }
        view->InvalidateFloatingDescendants();
    }
}

} // namespace Sarnic
