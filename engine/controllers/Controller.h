#pragma once

#include "controllers/ToolTips.h"
#include "core/Geometry.h"
#include "core/RefPtr.h"
#include "core/SNData.h"
#include "object/ViewParts.h"
#include "script/Subscriber.h"

namespace Sarnic {

class Object;
class UIObject;
class View;

using Type::SNPoint;
using Type::SNSize;

// The behaviour that turns a plain view into a widget. A controller is made by the
// controller factory for the "type" of a "Controller" element, receives the element's
// other attributes (LoadAttributes) and is attached to its view once the view and all its
// children exist. From then on it follows the view's mouse and geometry events through its
// hooks and acts on the view's parts, which it finds by id: child views and the background
// textures that serve as state skins.
//
// The view owns the controller, never the reverse. Only the view's own events reach the
// hooks: events its children raise for themselves do not, and the view raises its mouse
// events only when no child took the input, so a child that must not hide the input from
// the controller has to be transparent. Handlers bound in markup run before the hooks,
// since the controller subscribes after the view's "Event" elements were read.
//
// Every controlled view gets a tool tip when it has a child view with the id "ToolTips":
// the controller prepares it when attached, and passes the pointer's moves, rests (hover)
// and leaving to its ToolTips before the hooks run.
class Controller : public ViewController, public Subscriber {
public:
    // The base class's type name, also the name of the markup element.
    static constexpr char TypeName[] = "Controller";

    // Stores the view, subscribes the relay to its events and calls Attached. False for
    // null. A controller attached to another view leaves that one first.
    bool Attach(View* view) override;
    // False unless the view is the attached one. Unsubscribes the relay and forgets the
    // view; no hook is called.
    bool Detach(View* view) override;

    View* GetView() const { return view_; }
    bool IsPressed() const { return pressed_; }
    bool IsHover() const { return hover_; }

    // The attributes of the "Controller" element except "type", as strings by name.
    virtual void LoadAttributes(const SNData& attributes);

    // The id of the child view that is the view's tool tip.
    static constexpr char kToolTipId[] = "ToolTips";
    // The view's "ToolTips" child, or null (also without a view). The first time it is
    // found, the controller makes its ToolTips.
    View* GetToolTipView();

protected:
    explicit Controller(const char* typeName) : ViewController(typeName) {}
    ~Controller() override = default;

    // Hooks: points are in the view's coordinates, button 1 is the left and 2 the right
    // mouse button, keys the key-state flags of the mouse message ----------------------

    virtual void ViewMouseDown(const SNPoint&, unsigned /*button*/, unsigned /*keys*/) {}
    virtual void ViewMouseUp(const SNPoint&, unsigned /*button*/, unsigned /*keys*/) {}
    virtual void ViewMouseMove(const SNPoint&) {}
    virtual void ViewMouseHover() {}
    virtual void ViewMouseEnter() {}
    virtual void ViewMouseLeave() {}
    virtual void ViewMoved(const SNPoint& /*oldPos*/, const SNPoint& /*newPos*/) {}
    virtual void ViewResized(const SNSize& /*oldSize*/, const SNSize& /*newSize*/) {}
    // After Attach; overrides run the base first, which prepares the tool tip. The view's
    // parts exist by now.
    virtual void Attached();

    // Skins -------------------------------------------------------------------------------

    // Whether the view has a background texture with the id.
    bool HasSkin(const char* id) const;
    // Shows or hides the view's first texture with the id (the view repaints when the flag
    // changes); nothing when there is none.
    void ShowSkin(const char* id, bool visible) const;

    // One state change: the view's updates are locked while apply runs, so the changes of
    // its children merge into one invalidation. (A skin that changes repaints the whole
    // view itself; the window merges those areas before its next paint.) Nothing without a
    // view.
    template <typename Apply>
    void Refresh(Apply apply);

    bool pressed_ = false;
    bool hover_ = false;

private:
    friend struct ControllerTestAccess;

    // The relay: each handler passes the view's own events to its hook.
    void RelayMouseDown(const UIObject* sender, const SNPoint& point, unsigned button,
                        unsigned keys);
    void RelayMouseUp(const UIObject* sender, const SNPoint& point, unsigned button,
                      unsigned keys);
    void RelayMouseMove(const UIObject* sender, const SNPoint& point);
    void RelayMouseHover(const Object* sender);
    void RelayMouseEnter(const Object* sender);
    void RelayMouseLeave(const Object* sender);
    void RelayMoved(const UIObject* sender, const SNPoint& oldPos, const SNPoint& newPos);
    void RelayResized(const UIObject* sender, const SNSize& oldSize, const SNSize& newSize);
    bool FromView(const Object* sender) const;
    // Adds (true) or removes (false) the eight relay handlers on the view's events.
    void Subscribe(View& view, bool add);
    void LockViewUpdate() const;
    void UnlockViewUpdate() const;

    View* view_ = nullptr;
    RefPtr<ToolTips> toolTips_;
};

template <typename Apply>
void Controller::Refresh(Apply apply)
{
    if (!view_)
        return;
    LockViewUpdate();
    apply();
    UnlockViewUpdate();
}

} // namespace Sarnic
