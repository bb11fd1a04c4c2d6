#include "object/NormalLayout.h"

#include <cstdint>

#include "object/View.h"
#include "object/ViewScopedRef.h"

namespace Sarnic {

namespace {

using Type::Detail::WrapAdd;
using Type::Detail::WrapSub;

int32_t WrapAbs(int32_t v)
{
    return v < 0 ? WrapSub(0, v) : v;
}

// One axis of a child. `nearEdge` and `farEdge` say whether the left (top) and the right
// (bottom) edge are anchored. The arithmetic is 32-bit and wraps; the division truncates
// toward zero and runs in 64 bits so that no hostile margin can trap it.
void PlaceAxis(bool nearEdge, bool farEdge, int32_t room, int32_t nearMargin, int32_t farMargin,
               int32_t& pos, int32_t& extent)
{
    if (nearEdge && farEdge) {
        const int32_t fit = WrapSub(WrapSub(room, nearMargin), farMargin);
        extent = fit < 0 ? 0 : fit;
    } else if (farEdge) {
        pos = WrapSub(WrapSub(room, extent), farMargin);
    } else if (!nearEdge) {
        // The free space is shared in the ratio of the two margins.
        const int32_t free = WrapSub(room, extent);
        const int32_t weights = WrapAdd(WrapAbs(nearMargin), WrapAbs(farMargin));
        int64_t share;
        if (weights != 0) {
            const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(nearMargin) *
                                                         static_cast<uint32_t>(free));
            share = static_cast<int64_t>(product) / weights;
        } else {
            share = static_cast<int64_t>(free) / 2;
        }
        pos = static_cast<int32_t>(static_cast<uint32_t>(share));
    }
    // Anchored to the near edge only: the position stays where it is.
}

} // namespace

void NormalLayout::Arrange(View* view)
{
    if (!view)
        return;
    const SNSize room = view->GetSize();
    UIObject* child = view->GetFirstChild();
    while (child) {
        ScopedRef<UIObject> hold(child);
        SNPoint pos = child->GetPos();
        SNSize size = child->GetSize();
        const SNRect& margin = child->GetMargin();
        const uint8_t anchors = child->GetAnchors();
        PlaceAxis(anchors & ANCHOR_LEFT, anchors & ANCHOR_RIGHT, room.cx, margin.left,
                  margin.right, pos.x, size.cx);
        PlaceAxis(anchors & ANCHOR_TOP, anchors & ANCHOR_BOTTOM, room.cy, margin.top,
                  margin.bottom, pos.y, size.cy);
        child->SetRect(SNRect(pos.x, pos.y, WrapAdd(pos.x, size.cx), WrapAdd(pos.y, size.cy)),
                       false);
        child = view->GetNextChild(child);
    }
}

} // namespace Sarnic
