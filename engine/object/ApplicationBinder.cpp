#include "object/ApplicationBinder.h"

namespace Sarnic {

const char* const ApplicationBinder::kEventNames[EVENT_COUNT] = {"OnStartup", "OnExit",
                                                                 "OnCommand"};

ApplicationBinder::ApplicationBinder(const Object& owner, LifeEvent& onStartup,
                                     LifeEvent& onExit, CommandEvent& onCommand)
    : owner_(owner), onStartup_(onStartup), onExit_(onExit), onCommand_(onCommand)
{
}

ApplicationBinder::~ApplicationBinder()
{
    for (int event = 0; event < EVENT_COUNT; ++event)
        ClearSlot(event);
}

bool ApplicationBinder::HasHandler(const char* name) const
{
    int event = FindEventName(kEventNames, EVENT_COUNT, name);
    return event >= 0 && slots_[event];
}

void ApplicationBinder::Unbind(const char* name)
{
    int event = FindEventName(kEventNames, EVENT_COUNT, name);
    if (event >= 0)
        ClearSlot(event);
}

void ApplicationBinder::FindSlot(const char* name, BindingSlot** slot)
{
    int event = FindEventName(kEventNames, EVENT_COUNT, name);
    if (event < 0)
        return;
    ClearSlot(event);
    slots_[event] = std::make_unique<BindingSlot>();
    Subscribe(event, Subscription::ATTACH);
    *slot = slots_[event].get();
}

void ApplicationBinder::ClearSlot(int event)
{
    if (!slots_[event])
        return;
    Subscribe(event, Subscription::DETACH);
    slots_[event].reset();
}

void ApplicationBinder::Subscribe(int event, Subscription subscription)
{
    auto join = [this, subscription](auto& ownerEvent, auto deliver) {
        ObjectBinder::Subscribe(ownerEvent, MakeDelegate(this, deliver), subscription);
    };
    switch (event) {
    case STARTUP:
        return join(onStartup_, &ApplicationBinder::DeliverStartup);
    case EXIT:
        return join(onExit_, &ApplicationBinder::DeliverExit);
    case COMMAND:
        return join(onCommand_, &ApplicationBinder::DeliverCommand);
    }
}

// The sender is the owner; it is pushed as the object it is (the application has no script
// class, so scripts receive nil).
void ApplicationBinder::DeliverStartup(const Application*)
{
    Deliver(slots_[STARTUP].get(), {&owner_});
}

void ApplicationBinder::DeliverExit(const Application*)
{
    Deliver(slots_[EXIT].get(), {&owner_});
}

void ApplicationBinder::DeliverCommand(const Application*, const char* command)
{
    Deliver(slots_[COMMAND].get(), {&owner_, command});
}

} // namespace Sarnic
