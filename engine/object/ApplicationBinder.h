#pragma once

#include "object/ObjectBinder.h"
#include "script/Event.h"

namespace Sarnic {

class Application;

// Connects the application's events ("OnStartup", "OnExit", "OnCommand") to script
// handlers. The application creates it on first need, handing over itself and its three
// events, and deletes it before the events:
//     binder_ = std::make_unique<ApplicationBinder>(*this, OnStartup, OnExit, OnCommand);
class ApplicationBinder : public ObjectBinder {
public:
    using LifeEvent = Event<void (EmptyType::*)(const Application*)>;
    using CommandEvent = Event<void (EmptyType::*)(const Application*, const char*)>;

    // `owner` is the application, the first script argument of every handler.
    ApplicationBinder(const Object& owner, LifeEvent& onStartup, LifeEvent& onExit,
                      CommandEvent& onCommand);
    ~ApplicationBinder() override;

private:
    enum EventIndex { STARTUP, EXIT, COMMAND, EVENT_COUNT };
    static const char* const kEventNames[EVENT_COUNT];

    void Subscribe(int event, Subscription subscription) override;

    void DeliverStartup(const Application* sender);
    void DeliverExit(const Application* sender);
    void DeliverCommand(const Application* sender, const char* command);

    const Object& owner_;
    LifeEvent& onStartup_;
    LifeEvent& onExit_;
    CommandEvent& onCommand_;
};

} // namespace Sarnic
