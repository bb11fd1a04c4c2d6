#include "object/UIObjectBinder.h"

#include "object/UIObject.h"

namespace Sarnic {

namespace {

template <typename E, typename D>
void Toggle(E& event, const D& delegate, bool attach)
{
    if (attach)
        event.Add(delegate);
    else
        event.Remove(delegate);
}

} // namespace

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
    Subscribe(event, true);
    *slot = slots_[event].get();
}

void UIObjectBinder::ClearSlot(int event)
{
    if (!slots_[event])
        return;
    Subscribe(event, false);
    slots_[event].reset();
}

void UIObjectBinder::Subscribe(int event, bool attach)
{
    switch (event) {
    case CLICK:
        return Toggle(owner_.OnClick, MakeDelegate(this, &UIObjectBinder::DeliverClick), attach);
    case DBL_CLICK:
        return Toggle(owner_.OnDblClick, MakeDelegate(this, &UIObjectBinder::DeliverDblClick),
                      attach);
    case MOUSE_DOWN:
        return Toggle(owner_.OnMouseDown,
                      MakeDelegate(this, &UIObjectBinder::DeliverMouseDown), attach);
    case MOUSE_UP:
        return Toggle(owner_.OnMouseUp, MakeDelegate(this, &UIObjectBinder::DeliverMouseUp),
                      attach);
    case MOUSE_MOVE:
        return Toggle(owner_.OnMouseMove,
                      MakeDelegate(this, &UIObjectBinder::DeliverMouseMove), attach);
    case MOUSE_HOVER:
        return Toggle(owner_.OnMouseHover,
                      MakeDelegate(this, &UIObjectBinder::DeliverMouseHover), attach);
    case MOUSE_ENTER:
        return Toggle(owner_.OnMouseEnter,
                      MakeDelegate(this, &UIObjectBinder::DeliverMouseEnter), attach);
    case MOUSE_LEAVE:
        return Toggle(owner_.OnMouseLeave,
                      MakeDelegate(this, &UIObjectBinder::DeliverMouseLeave), attach);
    case GET_VALUE:
        return Toggle(owner_.OnGetValue, MakeDelegate(this, &UIObjectBinder::DeliverGetValue),
                      attach);
    case SET_VALUE:
        return Toggle(owner_.OnSetValue, MakeDelegate(this, &UIObjectBinder::DeliverSetValue),
                      attach);
    case CUSTOM_EVENT:
        return Toggle(owner_.OnEvent, MakeDelegate(this, &UIObjectBinder::DeliverEvent),
                      attach);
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
