/*
 * Carries the common behaviour of visual objects: placement inside a parent, flags, sibling links,
 * input dispatch and value conversion. A size or position setter stores the field, reports it
 * through Placed, runs the hook that reaches the parent, raises the object's own event and
 * recomputes the margins last. The redrawing flag setters end in Update, whose rectangle climbs
 * through Invalidate and the parent's hook. Button and move input passes the enabled check, then
 * an overridable hook, then the event. Enabled answers are remembered against one counter shared
 * by all trees, so the enable flag and the parent link must change through StoreEnable and
 * StoreParent.
 */
#include "object/UIObject.h"

#include <cstdint>
#include <utility>

#include "core/RefPtr.h"
#include "object/HoverTracker.h"
#include "object/PositionBetweenMargins.h"
#include "object/UIObjectBinder.h"

namespace Sarnic {

namespace {

using Type::Detail::WrapAdd;
using Type::Detail::WrapSub;

// Changes of any object's enable flag or parent, counted from 1 so that an object's
// remembered IsEnabledInTree answer (found at 0) starts out unknown. One UI thread.
uint64_t treeChanges = 1;

// Places one axis of an object by its anchors. `near` and `far` say whether the left (top)
// and the right (bottom) edge are anchored. Arithmetic is 32-bit and wraps, as in the
// product.
void PlaceAxis(bool nearEdge, bool farEdge, int32_t parentExtent, int32_t nearMargin,
               int32_t farMargin, int32_t& pos, int32_t& extent)
{
    // Both edges anchored: the object stretches. In a parent of 200 with margins 10 and 30 it gets
    // position 10 and extent 160; with margins 150 and 80 the room is -30, so the extent becomes 0
    // while the position stays 150.
    if (nearEdge && farEdge) {
        pos = nearMargin;
        int32_t room = WrapSub(WrapSub(parentExtent, nearMargin), farMargin);
        extent = room < 0 ? 0 : room;
    } else if (farEdge) {
        // Only the far edge: the extent is kept and the position follows the parent. Parent 200,
        // extent 50 and far margin 30 give position 120.
        pos = WrapSub(WrapSub(parentExtent, extent), farMargin);
    } else if (nearEdge) {
        pos = nearMargin;
    } else {
        pos = PositionBetweenMargins(parentExtent, extent, nearMargin, farMargin);
    }
}

} // namespace

UIObject::UIObject(const char* typeName) : Object(typeName) {}

// The binder goes first (member order), so it detaches from events that still exist.
UIObject::~UIObject() = default;

// Virtual operations --------------------------------------------------------------------

UIObjectBinder* UIObject::GetBinder()
{
    if (!binder_)
        binder_ = std::make_unique<UIObjectBinder>(*this);
    return binder_.get();
}

UIObjectBinder* UIObject::PeekBinder() const
{
    // Null until GetBinder has run once, so a caller can look for script handlers without creating
    // a binder.
    return binder_.get();
}

UIObject* UIObject::GetNextObject() const
{
    // Moves on to the next sibling, or to that of the nearest ancestor that has one; this base
    // version does not look for children. The climb does not stop at the object where a walk
    // began, so a caller that walks a single subtree must recognise its end itself.
    for (const UIObject* o = this; o; o = o->parent_) {
        if (o->next_)
            return o->next_.get();
    }
    return nullptr;
}

bool UIObject::HitTest(const SNPoint& point) const
{
    // Looks at this object's own flag only; a hidden ancestor does not make the test fail here.
    return visible_ && GetRect().PtInRect(point);
}

void UIObject::Update()
{
    Invalidate(SNRect(0, 0, size_.cx, size_.cy));
}

void UIObject::SetEvent(const char* name, LuaRef function)
{
    GetBinder()->BindObject(name, std::move(function));
}

void UIObject::GetValue(SNData&) const {}

void UIObject::SetValue(const SNData&) {}

bool UIObject::HandleClick(const SNPoint&, unsigned, bool& handled)
{
    // The two results are separate: handled says the input is used up, while returning false says
    // no child took it, so DispatchInput goes on to this object's event. The other button and move
    // hooks follow the same pattern.
    handled = true;
    return false;
}

bool UIObject::HandleDblClick(const SNPoint&, unsigned, bool& handled)
{
    handled = true;
    return false;
}

bool UIObject::HandleMouseDown(const SNPoint&, unsigned, unsigned, bool& handled)
{
    handled = true;
    return false;
}

bool UIObject::HandleMouseUp(const SNPoint&, unsigned, unsigned, bool& handled)
{
    handled = true;
    return false;
}

bool UIObject::HandleMouseMove(const SNPoint&, bool& handled)
{
    handled = true;
    return false;
}

void UIObject::HandleMouseHover() {}

void UIObject::HandleMouseEnter() {}

void UIObject::HandleMouseLeave() {}

void UIObject::OnInvalidate(const SNRect& rect)
{
    // An override that does not call this version cuts the parent off from the object's redraw
    // requests.
    if (parent_)
        parent_->ChildInvalidated(this, rect);
}

void UIObject::OnPosChanged(const SNPoint& oldPos, const SNPoint& newPos)
{
    if (parent_)
        parent_->ChildMoved(this, oldPos, newPos);
}

void UIObject::OnSizeChanged(const SNSize& oldSize, const SNSize& newSize)
{
    if (parent_)
        parent_->ChildResized(this, oldSize, newSize);
}

void UIObject::ChildInvalidated(UIObject*, const SNRect&) {}

void UIObject::ChildMoved(UIObject*, const SNPoint&, const SNPoint&) {}

void UIObject::ChildResized(UIObject*, const SNSize&, const SNSize&) {}

void UIObject::ChildPlaced(UIObject*) {}

void UIObject::Placed()
{
    if (parent_)
        parent_->ChildPlaced(this);
}

// Geometry ------------------------------------------------------------------------------

SNRect UIObject::GetRect() const
{
    return SNRect(pos_.x, pos_.y, WrapAdd(pos_.x, size_.cx), WrapAdd(pos_.y, size_.cy));
}

SNRect UIObject::GetRootRect() const
{
    // The topmost object's own position is left out, as the result is in its coordinates. An
    // object at (5, 5) in a view at (10, 20) under the root starts at (15, 25); the root itself
    // starts at (0, 0).
    SNRect rect(0, 0, size_.cx, size_.cy);
    // Positions of this object and of every ancestor below the topmost one.
    for (const UIObject* o = this; o->parent_; o = o->parent_)
        rect.Offset(o->pos_.x, o->pos_.y);
    return rect;
}

void UIObject::SetSize(const SNSize& size, bool updateMargin)
{
    // An equal size ends the call before the margins too, whatever updateMargin says.
    if (size == size_)
        return;
    SNSize old = size_;
    size_ = size;
    Placed();
    NotifySizeChanged(old, size);
    // Runs after the handlers and reads the fields as they are then, so a further move or resize
    // made by a handler is included in the margins.
    if (updateMargin)
        RecomputeMargin();
}

void UIObject::SetPos(const SNPoint& pos, bool updateMargin)
{
    if (pos == pos_)
        return;
    SNPoint old = pos_;
    pos_ = pos;
    Placed();
    NotifyPosChanged(old, pos);
    if (updateMargin)
        RecomputeMargin();
}

void UIObject::SetRect(const SNRect& rect, bool updateMargin)
{
    // Taken before any handler runs: the caller's rectangle may change under them.
    const SNSize size = rect.Size();
    const SNPoint pos(rect.left, rect.top);
    bool changed = false;
    if (size != size_) {
        SNSize old = size_;
        size_ = size;
        // The position is still the old one while the size is reported.
        Placed();
        NotifySizeChanged(old, size);
        changed = true;
    }
    // Compared only now, so a move made by a size handler is seen here, and the requested position
    // still wins.
    if (pos != pos_) {
        SNPoint old = pos_;
        pos_ = pos;
        Placed();
        NotifyPosChanged(old, pos);
        changed = true;
    }
    if (changed && updateMargin)
        RecomputeMargin();
}

void UIObject::SetMargin(const SNRect& margin)
{
    if (margin == margin_)
        return;
    margin_ = margin;
    // ApplyAnchors writes the fields silently, so the old values are kept here to find out what to
    // report. Without a parent it writes nothing: the new margin is stored and no event follows.
    const SNPoint oldPos = pos_;
    const SNSize oldSize = size_;
    ApplyAnchors();
    if (size_ != oldSize)
        NotifySizeChanged(oldSize, size_);
    if (pos_ != oldPos)
        NotifyPosChanged(oldPos, pos_);
}

void UIObject::SetAnchors(uint8_t anchors)
{
    if (anchors == anchors_)
        return;
    anchors_ = anchors;
    // New anchors do not move the object; the margins are derived afresh from where it stands, so
    // that the next ApplyAnchors starts from there.
    RecomputeMargin();
}

void UIObject::ApplyAnchors()
{
    if (!parent_)
        return;
    const SNSize& room = parent_->size_;
    PlaceAxis(anchors_ & ANCHOR_LEFT, anchors_ & ANCHOR_RIGHT, room.cx, margin_.left,
              margin_.right, pos_.x, size_.cx);
    PlaceAxis(anchors_ & ANCHOR_TOP, anchors_ & ANCHOR_BOTTOM, room.cy, margin_.top,
              margin_.bottom, pos_.y, size_.cy);
    // The parent is told even when the results equal the old values.
    Placed();
}

void UIObject::RecomputeMargin()
{
    if (!parent_)
        return;
    const SNSize& room = parent_->size_;
    // The inverse of PlaceAxis. In a parent 200 wide, an object at 20 with width 50 gets margins
    // 20 and 130: anchored on both sides, 200 - 20 - 130 gives the width 50 again, and anchored on
    // the right alone, 200 - 50 - 130 gives the position 20.
    margin_.left = pos_.x;
    margin_.top = pos_.y;
    margin_.right = WrapSub(WrapSub(room.cx, size_.cx), pos_.x);
    margin_.bottom = WrapSub(WrapSub(room.cy, size_.cy), pos_.y);
}

// Flags ---------------------------------------------------------------------------------

void UIObject::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Needed for hiding as well as showing: the area just vacated must be repainted, and
    // Invalidate does not look at the flag.
    Update();
}

void UIObject::SetEnable(bool enable)
{
    if (enable == enable_)
        return;
    StoreEnable(enable);
    Update();
}

void UIObject::StoreEnable(bool enable)
{
    enable_ = enable;
    // One step outdates the remembered answers of all objects at once, so no descendants have to
    // be visited.
    ++treeChanges;
}

void UIObject::SetBlendValue(uint8_t blendValue)
{
    if (blendValue == blendValue_)
        return;
    blendValue_ = blendValue;
    Update();
}

void UIObject::SetSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    Update();
}

bool UIObject::IsVisibleInTree() const
{
    for (const UIObject* o = this; o; o = o->parent_) {
        if (!o->visible_)
            return false;
    }
    return true;
}

bool UIObject::IsEnabledInTree() const
{
    if (enabledFoundAt_ != treeChanges) {
        // Up to the first disabled ancestor, or the first that still knows its answer.
        bool enabled = enable_;
        for (const UIObject* o = parent_; o && enabled; o = o->parent_) {
            // A current answer already covers everything above that ancestor, so the climb can end
            // there.
            if (o->enabledFoundAt_ == treeChanges) {
                enabled = o->enabledInTree_;
                break;
            }
            enabled = o->enable_;
        }
        // Only this object's answer is stored, not those of the ancestors passed on the way. When
        // input comes down from the root, each parent has just stored its own, and one step up is
        // enough.
        enabledInTree_ = enabled;
        enabledFoundAt_ = treeChanges;
    }
    return enabledInTree_;
}

// Tree ----------------------------------------------------------------------------------

UIObject* UIObject::GetRoot() const
{
    const UIObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top->CheckType(ViewTypeName) ? const_cast<UIObject*>(top) : nullptr;
}

void UIObject::StoreSize(const SNSize& size)
{
    size_ = size;
    Placed();
}

void UIObject::StoreParent(UIObject* parent)
{
    if (parent_ != parent)
        ++treeChanges;
    parent_ = parent;
}

void UIObject::AppendToChain(UIObject& parent, RefPtr<UIObject>& first, UIObject* last,
                             UIObject& child)
{
    // last must be the real tail: its next link is overwritten, which would drop any siblings
    // behind it. It is passed by value, so a container that keeps a tail pointer must advance it
    // itself.
    child.StoreParent(&parent);
    child.prev_ = last;
    (last ? last->next_ : first) = RefPtr<UIObject>(&child);
}

RefPtr<UIObject> UIObject::TakeFromChain(RefPtr<UIObject>& first, UIObject& child)
{
    // The child must belong to the chain that first starts. A child without a previous sibling is
    // taken to be the first one, with no check.
    UIObject* prev = child.prev_;
    // The link that holds the child takes over the child's link to its next sibling.
    RefPtr<UIObject>& link = prev ? prev->next_ : first;
    // The reference is moved out before the link is overwritten; otherwise the child could be
    // destroyed while its own next link is still being read. Taking B out of A, B, C leaves A
    // linked to C and C pointing back to A.
    RefPtr<UIObject> held = std::move(link);
    link = std::move(child.next_);
    if (link)
        link->prev_ = prev;
    child.prev_ = nullptr;
    child.StoreParent(nullptr);
    return held;
}

void UIObject::ReleaseChain(RefPtr<UIObject>& first)
{
    // Each pass advances first before the child is released at the end of the block, so whatever
    // the release runs finds a consistent, shorter chain.
    while (first) {
        // The child leaves with an empty link, so its release destroys only itself.
        RefPtr<UIObject> child = TakeFromChain(first, *first);
    }
}

// Change protocol -----------------------------------------------------------------------

void UIObject::Invalidate(const SNRect& rect)
{
    OnInvalidate(rect);
    InvalidateEvent.Raise(this, rect);
}

void UIObject::NotifyPosChanged(const SNPoint& oldPos, const SNPoint& newPos)
{
    OnPosChanged(oldPos, newPos);
    PosChangedEvent.Raise(this, oldPos, newPos);
}

void UIObject::NotifySizeChanged(const SNSize& oldSize, const SNSize& newSize)
{
    OnSizeChanged(oldSize, newSize);
    SizeChangedEvent.Raise(this, oldSize, newSize);
}

// Mouse dispatch ------------------------------------------------------------------------

template <typename Hook, typename RaiseEvent>
void UIObject::DispatchInput(bool& handled, Hook hook, RaiseEvent raise)
{
    // Whoever called: a handler may drop the last other reference to this object.
    const RefPtr<UIObject> hold(this);
    // A disabled object leaves handled as the caller set it.
    if (!IsEnabledInTree())
        return;
    // A child took the input, so handled keeps what the hook wrote, even on a transparent object.
    if (hook())
        return;
    // Replaces the true that the default hooks store, so the caller sees the input as unused. For
    // an opaque object handled is already set when the handlers run.
    if (transparent_)
        handled = false;
    else
        raise();
}

void UIObject::DispatchClick(const SNPoint& point, unsigned button, bool& handled)
{
    // The point reaches the hook only; click handlers receive just the button.
    DispatchInput(
        handled, [&] { return HandleClick(point, button, handled); },
        [&] { OnClick.Raise(this, button); });
}

void UIObject::DispatchDblClick(const SNPoint& point, unsigned button, bool& handled)
{
    DispatchInput(
        handled, [&] { return HandleDblClick(point, button, handled); },
        [&] { OnDblClick.Raise(this, button); });
}

void UIObject::DispatchMouseDown(const SNPoint& point, unsigned button, unsigned keys,
                                 bool& handled)
{
    DispatchInput(
        handled, [&] { return HandleMouseDown(point, button, keys, handled); },
        [&] { OnMouseDown.Raise(this, point, button, keys); });
}

void UIObject::DispatchMouseUp(const SNPoint& point, unsigned button, unsigned keys,
                               bool& handled)
{
    DispatchInput(
        handled, [&] { return HandleMouseUp(point, button, keys, handled); },
        [&] { OnMouseUp.Raise(this, point, button, keys); });
}

void UIObject::DispatchMouseMove(const SNPoint& point, bool& handled)
{
    DispatchInput(
        handled, [&] { return HandleMouseMove(point, handled); },
        [&] { OnMouseMove.Raise(this, point); });
}

void UIObject::RaiseMouseNotify(MouseNotifyEvent& event)
{
    // Asked after the hook has run, so a hook that disables the object also suppresses the event.
    if (IsEnabledInTree() && !transparent_)
        event.Raise(this);
}

void UIObject::DispatchMouseHover()
{
    const RefPtr<UIObject> hold(this);
    HandleMouseHover();
    RaiseMouseNotify(OnMouseHover);
}

void UIObject::DispatchMouseEnter()
{
    const RefPtr<UIObject> hold(this);
    HandleMouseEnter();
    // Done for disabled and transparent objects too, which matches the unconditional Release in
    // DispatchMouseLeave.
    HoverTracker::Instance().Take(this);
    RaiseMouseNotify(OnMouseEnter);
}

void UIObject::DispatchMouseLeave()
{
    // Also when the tracker's reference is the last one (the view let go of a hovered child).
    const RefPtr<UIObject> hold(this);
    HandleMouseLeave();
    HoverTracker::Instance().Release(this);
    RaiseMouseNotify(OnMouseLeave);
}

// Values --------------------------------------------------------------------------------

void UIObject::ApplyValueHandler(const char* eventName, ValueEvent& event, SNData& out,
                                 const SNData& in)
{
    // The binder decides, not the event: handlers attached by engine code alone do not cause a
    // raise, and the value is copied. When the event is raised, out keeps the caller's content
    // unless a handler fills it.
    if (binder_ && binder_->HasHandler(eventName))
        event.Raise(this, out, in);
    else
        out = in;
}

void UIObject::ApplySetValueHandler(SNData& out, const SNData& in)
{
    ApplyValueHandler("OnSetValue", OnSetValue, out, in);
}

void UIObject::ApplyGetValueHandler(SNData& out, const SNData& in) const
{
    UIObject* self = const_cast<UIObject*>(this);
    self->ApplyValueHandler("OnGetValue", self->OnGetValue, out, in);
}

void UIObject::RaiseCustomEvent(const char* name, const SNData& value)
{
    // Raised whatever the enable and transparent flags say, unlike the mouse events.
    OnEvent.Raise(this, name, value);
}

} // namespace Sarnic
