// Mouse routing: each view hands the input to the topmost visible child under the point,
// captures the child that got the button press until the release, and tracks the child
// under the pointer for its enter and leave.
//
// A disabled child ignores input and leaves the handled flag as it was; the flag starts at
// true, so a disabled child swallows the input instead of letting the view raise its own
// event. Handlers may change the tree while they run: the dispatch holds the view, and the
// view holds the child it routes to, for the length of the dispatch.
#include <utility>

#include "core/RefPtr.h"
#include "object/View.h"

namespace Sarnic {

namespace {

// Whether the view still routes to the object: a handler may have taken it out of the tree.
bool StillRoutedTo(const View& view, const UIObject& object)
{
    const View* floating = AsView(&object);
    return object.GetParent() == &view ||
           (floating && floating->GetFloating() && object.GetRoot() == &view);
}

} // namespace

template <typename Dispatch>
bool View::RouteToChild(UIObject* hit, const SNPoint& point, Dispatch dispatch)
{
    if (!hit)
        return false;
    const RefPtr<UIObject> hold(hit);
    bool taken = true;
    dispatch(*hit, ConvertPointToChild(point, hit), taken);
    return taken;
}

void View::SetCaptured(UIObject* child)
{
    captured_ = RefPtr<UIObject>(child);
}

void View::ChangeHover(UIObject* hit)
{
    if (hit && !StillRoutedTo(*this, *hit))
        hit = nullptr;
    if (hit == hover_.get())
        return;
    if (RefPtr<UIObject> old = std::exchange(hover_, RefPtr<UIObject>(hit))) {
        old->DispatchMouseLeave();
        old = nullptr;
    }
    // The leave handlers may have moved the hover on already.
    if (hit && hover_.get() == hit)
        hit->DispatchMouseEnter();
}

bool View::HandleClick(const SNPoint& point, unsigned button, bool& handled)
{
    handled = true;
    return RouteToChild(ChildFromPoint(point), point,
                        [&](UIObject& child, const SNPoint& local, bool& taken) {
                            child.DispatchClick(local, button, taken);
                        });
}

bool View::HandleDblClick(const SNPoint& point, unsigned button, bool& handled)
{
    handled = true;
    return RouteToChild(ChildFromPoint(point), point,
                        [&](UIObject& child, const SNPoint& local, bool& taken) {
                            child.DispatchDblClick(local, button, taken);
                        });
}

bool View::HandleMouseDown(const SNPoint& point, unsigned button, unsigned keys, bool& handled)
{
    handled = true;
    UIObject* hit = ChildFromPoint(point);
    // Captured before the dispatch, so that a child removed by its own handler is let go.
    SetCaptured(hit);
    return RouteToChild(hit, point, [&](UIObject& child, const SNPoint& local, bool& taken) {
        child.DispatchMouseDown(local, button, keys, taken);
    });
}

bool View::HandleMouseUp(const SNPoint& point, unsigned button, unsigned keys, bool& handled)
{
    handled = true;
    ChangeHover(nullptr);
    if (!captured_)
        return false;
    const RefPtr<UIObject> captured = std::move(captured_);
    // The release goes to the captured child even when the pointer left it.
    return RouteToChild(captured.get(), point,
                        [&](UIObject& child, const SNPoint& local, bool& taken) {
                            child.DispatchMouseUp(local, button, keys, taken);
                        });
}

bool View::HandleMouseMove(const SNPoint& point, bool& handled)
{
    handled = true;
    UIObject* hit = ChildFromPoint(point);
    const RefPtr<UIObject> holdHit(hit);
    auto move = [](UIObject& child, const SNPoint& local, bool& taken) {
        child.DispatchMouseMove(local, taken);
    };
    if (captured_) {
        const RefPtr<UIObject> captured = captured_;
        RouteToChild(captured.get(), point, move);
        // The captured child is hovered only while the pointer is over it.
        ChangeHover(hit == captured.get() ? hit : nullptr);
        // The view raises its own move too.
        return false;
    }
    if (!hit) {
        ChangeHover(nullptr);
        return false;
    }
    const bool taken = RouteToChild(hit, point, move);
    ChangeHover(hit);
    return taken;
}

void View::HandleMouseLeave()
{
    ChangeHover(nullptr);
}

} // namespace Sarnic
