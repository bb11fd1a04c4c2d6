// The render traversal and hit testing of a view.
#include "object/View.h"

#include <memory>

#include "object/ViewParts.h"
#include "snGraphic.h"

namespace Sarnic {

namespace {

using Type::Detail::WrapSub;

bool IsFloatingView(const UIObject* object)
{
    const View* view = AsView(object);
    return view && view->GetFloating();
}

// What the search from the top asks of each child: floating views are hit through the
// root's list only.
bool HitInChain(const UIObject& child, const SNPoint& point)
{
    return !IsFloatingView(&child) && child.HitTest(point);
}

} // namespace

bool View::Draw(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha)
{
    if (!GetVisible())
        return false;
    // Opacity multiplies down the tree: blend 255 with alpha 255 stays 255.
    const auto a = static_cast<uint8_t>((GetBlendValue() * (alpha + 1)) >> 8);

    for (const RefPtr<ViewTexture>& texture : textures_) {
        SNRect part;
        if (texture->GetVisible() && part.Intersect(Bounds(), clip))
            texture->Draw(canvas, part, GetSize(), a);
    }
    for (UIObject* child = first_.get(); child; child = child->GetNextSibling()) {
        if (child->GetVisible() && !IsFloatingView(child))
            DrawChild(*child, child->GetRect(), canvas, clip, a);
    }
    if (!GetParent() && !floatingList_.empty())
        DrawFloating(canvas, clip, a);
    return true;
}

// The child draws in its own coordinates: the canvas origin moves to its corner, and the
// clip goes with it. The canvas itself is never clipped here.
void View::DrawChild(UIObject& child, const SNRect& rect, snGraphicCanvas* canvas,
                     const SNRect& clip, uint8_t alpha)
{
    SNRect part;
    if (!part.Intersect(clip, rect))
        return;
    snGraphicPoint origin{0, 0};
    GetWindowOrg(canvas, &origin);
    SetWindowOrg(canvas, WrapSub(origin.x, rect.left), WrapSub(origin.y, rect.top), nullptr);
    child.Draw(canvas, part.OffsetCopy(WrapSub(0, rect.left), WrapSub(0, rect.top)), alpha);
    SetWindowOrg(canvas, origin.x, origin.y, nullptr);
}

// Above everything, at their root rectangles, with the root's alpha: the blend values of a
// floating view's ancestors do not apply to it.
void View::DrawFloating(snGraphicCanvas* canvas, const SNRect& clip, uint8_t alpha)
{
    for (const RefPtr<View>& floating : floatingList_) {
        if (floating->IsVisibleInTree() && floating->GetRoot() == this)
            DrawChild(*floating, floating->GetRootRect(), canvas, clip, alpha);
    }
}

UIObject* View::ChildFromPoint(const SNPoint& point) const
{
    if (!GetParent()) {
        for (auto it = floatingList_.rbegin(); it != floatingList_.rend(); ++it) {
            View* floating = it->get();
            if (floating->IsVisibleInTree() && floating->GetRoot() == this &&
                floating->GetRootRect().PtInRect(point))
                return floating;
        }
    }
    // Few children (most views) are walked without asking for an index.
    if (childCount_ >= ViewHitIndex::kMinChildren) {
        if (const ViewHitIndex* index = ReadyHitIndex())
            return index->Topmost(
                point, [&](const UIObject& child) { return HitInChain(child, point); });
    }
    for (UIObject* child = last_; child; child = child->GetPrevSibling()) {
        if (HitInChain(*child, point))
            return child;
    }
    return nullptr;
}

const ViewHitIndex* View::ReadyHitIndex() const
{
    if (!hitIndex_)
        hitIndex_ = std::make_unique<ViewHitIndex>();
    return hitIndex_->Ready(last_) ? hitIndex_.get() : nullptr;
}

void View::ChildrenChanged()
{
    if (childCount_ < ViewHitIndex::kMinChildren)
        hitIndex_.reset();
    else if (hitIndex_)
        hitIndex_->Invalidate();
}

SNPoint View::ConvertPointToChild(const SNPoint& point, const UIObject* child) const
{
    if (IsFloatingView(child)) {
        const SNRect where = child->GetRootRect();
        return point - SNPoint(where.left, where.top);
    }
    return point - child->GetPos();
}

UIObject* View::DeepHitTest(const SNPoint& point) const
{
    UIObject* hit = ChildFromPoint(point);
    if (const View* view = AsView(hit)) {
        if (UIObject* deeper = view->DeepHitTest(ConvertPointToChild(point, hit)))
            hit = deeper;
    }
    return hit && hit->GetTransparent() ? nullptr : hit;
}

} // namespace Sarnic
