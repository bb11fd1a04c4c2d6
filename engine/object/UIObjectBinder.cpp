/*
 * Carries the events of one visual object over to the script functions bound to them. Each event
 * has an index that ties together its name in the table, its slot and its delivery function.
 * Subscribe attaches or detaches a delivery function at the owner's event; when the owner raises
 * that event, the function packs the arguments into a list and hands it with the slot to Deliver.
 */
#include "object/UIObjectBinder.h"

#include "object/UIObject.h"

namespace Sarnic {

// The position is the event index, so the order must match EventIndex: CLICK is 0 and finds
// "OnClick", CUSTOM_EVENT is 10 and finds "OnEvent". A swapped pair would bind handlers to the
// wrong event.
const char* const UIObjectBinder::kEventNames[EVENT_COUNT] = {
    "OnClick",      "OnDblClick",   "OnMouseDown", "OnMouseUp",  "OnMouseMove", "OnMouseHover",
    "OnMouseEnter", "OnMouseLeave", "OnGetValue",  "OnSetValue", "OnEvent",
};

UIObjectBinder::UIObjectBinder(UIObject& owner)
    : ObjectBinder(kEventNames, EVENT_COUNT), owner_(owner)
{
}

UIObjectBinder::~UIObjectBinder()
{
    // Done here and not left to the base destructor, where a virtual call no longer reaches this
    // class's Subscribe.
    ClearSlots();
}

void UIObjectBinder::Subscribe(int event, Subscription subscription)
{
    // The delivery function of one event joins or leaves the owner's event of that name.
    auto join = [this, subscription](auto& ownerEvent, auto deliver) {
        // The qualified name is needed because the override below hides the base's three-argument
        // Subscribe.
        ObjectBinder::Subscribe(ownerEvent, MakeDelegate(this, deliver), subscription);
    };
    // An index outside the enumeration matches no case and changes nothing.
    switch (event) {
    case CLICK:
        return join(owner_.OnClick, &UIObjectBinder::DeliverClick);
    case DBL_CLICK:
        return join(owner_.OnDblClick, &UIObjectBinder::DeliverDblClick);
    case MOUSE_DOWN:
        return join(owner_.OnMouseDown, &UIObjectBinder::DeliverMouseDown);
    case MOUSE_UP:
        return join(owner_.OnMouseUp, &UIObjectBinder::DeliverMouseUp);
    case MOUSE_MOVE:
        return join(owner_.OnMouseMove, &UIObjectBinder::DeliverMouseMove);
    case MOUSE_HOVER:
        return join(owner_.OnMouseHover, &UIObjectBinder::DeliverMouseHover);
    case MOUSE_ENTER:
        return join(owner_.OnMouseEnter, &UIObjectBinder::DeliverMouseEnter);
    case MOUSE_LEAVE:
        return join(owner_.OnMouseLeave, &UIObjectBinder::DeliverMouseLeave);
    case GET_VALUE:
        return join(owner_.OnGetValue, &UIObjectBinder::DeliverGetValue);
    case SET_VALUE:
        return join(owner_.OnSetValue, &UIObjectBinder::DeliverSetValue);
    case CUSTOM_EVENT:
        return join(owner_.OnEvent, &UIObjectBinder::DeliverEvent);
    }
}

void UIObjectBinder::DeliverClick(const UIObject* sender, unsigned button)
{
    Deliver(Slot(CLICK), {sender, button});
}

void UIObjectBinder::DeliverDblClick(const UIObject* sender, unsigned button)
{
    Deliver(Slot(DBL_CLICK), {sender, button});
}

void UIObjectBinder::DeliverMouseDown(const UIObject* sender, const Type::SNPoint& point,
                                      unsigned button, unsigned keys)
{
    Deliver(Slot(MOUSE_DOWN), {sender, point, button, keys});
}

void UIObjectBinder::DeliverMouseUp(const UIObject* sender, const Type::SNPoint& point,
                                    unsigned button, unsigned keys)
{
    Deliver(Slot(MOUSE_UP), {sender, point, button, keys});
}

void UIObjectBinder::DeliverMouseMove(const UIObject* sender, const Type::SNPoint& point)
{
    Deliver(Slot(MOUSE_MOVE), {sender, point});
}

// The sender is a plain Object because MouseNotifyEvent declares it so; the delegate must match
// that signature.
void UIObjectBinder::DeliverMouseHover(const Object* sender)
{
    Deliver(Slot(MOUSE_HOVER), {sender});
}

void UIObjectBinder::DeliverMouseEnter(const Object* sender)
{
    Deliver(Slot(MOUSE_ENTER), {sender});
}

void UIObjectBinder::DeliverMouseLeave(const Object* sender)
{
    Deliver(Slot(MOUSE_LEAVE), {sender});
}

// Only in goes into the argument list; out travels apart, as the place for the handler's result.
void UIObjectBinder::DeliverGetValue(const UIObject* sender, SNData& out, const SNData& in)
{
    Deliver(Slot(GET_VALUE), {sender, in}, &out);
}

void UIObjectBinder::DeliverSetValue(const UIObject* sender, SNData& out, const SNData& in)
{
    Deliver(Slot(SET_VALUE), {sender, in}, &out);
}

// One slot serves every custom event, so the name goes along for the handler to tell them apart.
void UIObjectBinder::DeliverEvent(const UIObject* sender, const char* name,
                                  const SNData& value)
{
    Deliver(Slot(CUSTOM_EVENT), {sender, name, value});
}

} // namespace Sarnic
