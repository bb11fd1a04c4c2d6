/*
 * Joins the application's startup, exit and command events to script handlers through the slots of
 * ObjectBinder. Binding a name makes the base class call Subscribe, which attaches the matching
 * delivery method to the owner's event. When that event is raised, the method hands its slot and
 * the script arguments to Deliver. The events are held by reference, so they must outlive the
 * binder.
 */
#include "object/ApplicationBinder.h"

namespace Sarnic {

// The order must follow EventIndex, because a name's index here selects both its slot and the case
// in Subscribe.
const char* const ApplicationBinder::kEventNames[EVENT_COUNT] = {"OnStartup", "OnExit",
                                                                 "OnCommand"};

ApplicationBinder::ApplicationBinder(const Object& owner, LifeEvent& onStartup,
                                     LifeEvent& onExit, CommandEvent& onCommand)
    : ObjectBinder(kEventNames, EVENT_COUNT),
      owner_(owner),
      onStartup_(onStartup),
      onExit_(onExit),
      onCommand_(onCommand)
{
}

ApplicationBinder::~ApplicationBinder()
{
    ClearSlots();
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
    Deliver(Slot(STARTUP), {&owner_});
}

void ApplicationBinder::DeliverExit(const Application*)
{
    Deliver(Slot(EXIT), {&owner_});
}

void ApplicationBinder::DeliverCommand(const Application*, const char* command)
{
    Deliver(Slot(COMMAND), {&owner_, command});
}

} // namespace Sarnic
