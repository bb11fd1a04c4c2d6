/*
 * Connects a view's events to the controller's virtual hooks. Attach stores the view and
 * subscribes the relays; each relay ignores other senders and then calls its hook, and move, hover
 * and leave serve the tool tip first. The skin and update-lock helpers work on the same view
 * pointer, which Detach clears.
 */
#include "controllers/Controller.h"

#include "elements/Texture.h"
#include "object/View.h"

namespace Sarnic {

namespace {

// Finds a texture by id and accepts it only if its type is Texture, which the cast relies on.
// Another kind of texture under that id counts as a missing skin, so HasSkin answers false and
// ShowSkin does nothing.
Texture* SkinOf(const View* view, const char* id)
{
    ViewTexture* texture = view ? view->GetTexture(id) : nullptr;
    return texture && texture->CheckType(Texture::TypeName) ? static_cast<Texture*>(texture)
                                                            : nullptr;
}

} // namespace

bool Controller::Attach(View* view)
{
    if (!view)
        return false;
    // Attaching to the current view again skips this step: the subscriptions stay single, but
    // Attached runs once more.
    if (view_ && view_ != view)
        Detach(view_);
    // Set before Attached runs, since the tool tip lookup and the hooks reach the view through
    // this pointer.
    view_ = view;
    Subscribe(*view, true);
    Attached();
    return true;
}

bool Controller::Detach(View* view)
{
    if (!view || view != view_)
        return false;
    Subscribe(*view, false);
    view_ = nullptr;
    return true;
}

void Controller::LoadAttributes(const SNData&) {}

void Controller::Attached()
{
    // A non-null tip guarantees that toolTips_ exists, because GetToolTipView creates it before
    // returning the child. The relays below rely on the same rule.
    if (View* tip = GetToolTipView())
        toolTips_->Prepare(tip);
}

View* Controller::GetToolTipView()
{
    if (!view_)
        return nullptr;
    View* tip = view_->GetChildView(kToolTipId);
    // Made once and kept through Detach, so a later view with a tip reuses the same object.
    if (tip && !toolTips_)
        toolTips_ = AdoptRef(ToolTips::CreateInstance());
    return tip;
}

bool Controller::HasSkin(const char* id) const
{
    return SkinOf(view_, id) != nullptr;
}

void Controller::ShowSkin(const char* id, bool visible) const
{
    if (Texture* skin = SkinOf(view_, id))
        skin->SetVisible(visible);
}

void Controller::LockViewUpdate() const
{
    // Needs an attached view; Refresh tests for one before it locks.
    view_->LockUpdate();
}

void Controller::UnlockViewUpdate() const
{
    view_->UnlockUpdate(true);
}

// Relay ----------------------------------------------------------------------------------

bool Controller::FromView(const Object* sender) const
{
    // The test of view_ matters: without it, a null sender would match a detached controller.
    return view_ && sender == view_;
}

void Controller::RelayMouseDown(const UIObject* sender, const SNPoint& point, unsigned button,
                                unsigned keys)
{
    if (FromView(sender))
        ViewMouseDown(point, button, keys);
}

void Controller::RelayMouseUp(const UIObject* sender, const SNPoint& point, unsigned button,
                              unsigned keys)
{
    if (FromView(sender))
        ViewMouseUp(point, button, keys);
}

void Controller::RelayMouseMove(const UIObject* sender, const SNPoint& point)
{
    if (!FromView(sender))
        return;
    // Looked up on every move, so a tip child added or removed after attaching is noticed.
    if (GetToolTipView())
        toolTips_->SetPoint(point);
    ViewMouseMove(point);
}

void Controller::RelayMouseHover(const Object* sender)
{
    if (!FromView(sender))
        return;
    if (View* tip = GetToolTipView())
        toolTips_->Show(tip);
    ViewMouseHover();
}

void Controller::RelayMouseEnter(const Object* sender)
{
    if (FromView(sender))
        ViewMouseEnter();
}

void Controller::RelayMouseLeave(const Object* sender)
{
    if (!FromView(sender))
        return;
    if (View* tip = GetToolTipView())
        toolTips_->Hide(tip);
    ViewMouseLeave();
}

void Controller::RelayMoved(const UIObject* sender, const SNPoint& oldPos, const SNPoint& newPos)
{
    if (FromView(sender))
        ViewMoved(oldPos, newPos);
}

void Controller::RelayResized(const UIObject* sender, const SNSize& oldSize,
                              const SNSize& newSize)
{
    if (FromView(sender))
        ViewResized(oldSize, newSize);
}

// One list of events serves both directions, so each handler added is also the one removed. A new
// relay needs its line only here.
void Controller::Subscribe(View& view, bool add)
{
    // An event refuses a second equal handler and removes exactly the equal one, so
    // subscribing twice adds nothing and unsubscribing leaves other handlers alone.
    auto apply = [add](auto& event, auto delegate) {
        if (add)
            event.Add(delegate);
        else
            event.Remove(delegate);
    };
    apply(view.OnMouseDown, MakeDelegate(this, &Controller::RelayMouseDown));
    apply(view.OnMouseUp, MakeDelegate(this, &Controller::RelayMouseUp));
    apply(view.OnMouseMove, MakeDelegate(this, &Controller::RelayMouseMove));
    apply(view.OnMouseHover, MakeDelegate(this, &Controller::RelayMouseHover));
    apply(view.OnMouseEnter, MakeDelegate(this, &Controller::RelayMouseEnter));
    apply(view.OnMouseLeave, MakeDelegate(this, &Controller::RelayMouseLeave));
    apply(view.PosChangedEvent, MakeDelegate(this, &Controller::RelayMoved));
    apply(view.SizeChangedEvent, MakeDelegate(this, &Controller::RelayResized));
}

} // namespace Sarnic
