#include "object/NormalLayout.h"

#include <cstdint>

#include "object/PositionBetweenMargins.h"
#include "object/View.h"

namespace Sarnic {

namespace {

using Type::Detail::WrapAdd;
using Type::Detail::WrapSub;

// One axis of a child. `nearEdge` and `farEdge` say whether the left (top) and the right
// (bottom) edge are anchored. The arithmetic is 32-bit and wraps.
void PlaceAxis(bool nearEdge, bool farEdge, int32_t room, int32_t nearMargin, int32_t farMargin,
               int32_t& pos, int32_t& extent)
{
    if (nearEdge && farEdge) {
        const int32_t fit = WrapSub(WrapSub(room, nearMargin), farMargin);
        extent = fit < 0 ? 0 : fit;
    } else if (farEdge) {
        pos = WrapSub(WrapSub(room, extent), farMargin);
    } else if (!nearEdge) {
        pos = PositionBetweenMargins(room, extent, nearMargin, farMargin);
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
        const RefPtr<UIObject> hold(child);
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
