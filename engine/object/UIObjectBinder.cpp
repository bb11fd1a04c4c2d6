#include "object/UIObjectBinder.h"

#include "object/UIObject.h"

namespace Sarnic {

const char* const UIObjectBinder::kEventNames[EVENT_COUNT] = {
    "OnClick",      "OnDblClick",   "OnMouseDown", "OnMouseUp",  "OnMouseMove", "OnMouseHover",
    "OnMouseEnter", "OnMouseLeave", "OnGetValue",  "OnSetValue", "OnEvent",
};

UIObjectBinder::UIObjectBinder(UIObject& owner) : owner_(owner) {}

UIObjectBinder::~UIObjectBinder()
{
    for (int event = 0; event < EVENT_COUNT; ++event)
        ClearSlot(event);
}

bool UIObjectBinder::HasHandler(const char* name) const
{
    int event = FindEventName(kEventNames, EVENT_COUNT, name);
    return event >= 0 && slots_[event];
}

void UIObjectBinder::Unbind(const char* name)
{
    int event = FindEventName(kEventNames, EVENT_COUNT, name);
    if (event >= 0)
        ClearSlot(event);
}

void UIObjectBinder::FindSlot(const char* name, BindingSlot** slot)
{
    int event = FindEventName(kEventNames, EVENT_COUNT, name);
    if (event < 0)
        return;
    ClearSlot(event);
    slots_[event] = std::make_unique<BindingSlot>();
    Subscribe(event, Subscription::ATTACH);
    *slot = slots_[event].get();
}

void UIObjectBinder::ClearSlot(int event)
{
    if (!slots_[event])
        return;
    Subscribe(event, Subscription::DETACH);
    slots_[event].reset();
}

void UIObjectBinder::Subscribe(int event, Subscription subscription)
{
    // The delivery function of one event joins or leaves the owner's event of that name.
    auto join = [this, subscription](auto& ownerEvent, auto deliver) {
        ObjectBinder::Subscribe(ownerEvent, MakeDelegate(this, deliver), subscription);
    };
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
    Deliver(slots_[CLICK].get(), {sender, button});
}

void UIObjectBinder::DeliverDblClick(const UIObject* sender, unsigned button)
{
    Deliver(slots_[DBL_CLICK].get(), {sender, button});
}

void UIObjectBinder::DeliverMouseDown(const UIObject* sender, const Type::SNPoint& point,
                                      unsigned button, unsigned keys)
{
    Deliver(slots_[MOUSE_DOWN].get(), {sender, point, button, keys});
}

void UIObjectBinder::DeliverMouseUp(const UIObject* sender, const Type::SNPoint& point,
                                    unsigned button, unsigned keys)
{
    Deliver(slots_[MOUSE_UP].get(), {sender, point, button, keys});
}

void UIObjectBinder::DeliverMouseMove(const UIObject* sender, const Type::SNPoint& point)
{
    Deliver(slots_[MOUSE_MOVE].get(), {sender, point});
}

void UIObjectBinder::DeliverMouseHover(const Object* sender)
{
    Deliver(slots_[MOUSE_HOVER].get(), {sender});
}

void UIObjectBinder::DeliverMouseEnter(const Object* sender)
{
    Deliver(slots_[MOUSE_ENTER].get(), {sender});
}

void UIObjectBinder::DeliverMouseLeave(const Object* sender)
{
    Deliver(slots_[MOUSE_LEAVE].get(), {sender});
}

void UIObjectBinder::DeliverGetValue(const UIObject* sender, SNData& out, const SNData& in)
{
    Deliver(slots_[GET_VALUE].get(), {sender, in}, &out);
}

void UIObjectBinder::DeliverSetValue(const UIObject* sender, SNData& out, const SNData& in)
{
    Deliver(slots_[SET_VALUE].get(), {sender, in}, &out);
}

void UIObjectBinder::DeliverEvent(const UIObject* sender, const char* name,
                                  const SNData& value)
{
    Deliver(slots_[CUSTOM_EVENT].get(), {sender, name, value});
}

} // namespace Sarnic
