#pragma once

#include <algorithm>
#include <vector>

namespace Sarnic {

class Subscriber;

// The side of an event that a subscriber reaches without knowing the event's signature.
class EventSource {
protected:
    EventSource() = default;
    ~EventSource() = default;

private:
    friend class Subscriber;
    // Removes every delegate to the subscriber, each with one Subscriber::Left.
    virtual void DropSubscriber(Subscriber* subscriber) = 0;
};

// The base of every class whose member functions handle events. It knows the events it is
// attached to, and its destructor takes its delegates out of all of them, so a delegate to
// a destroyed object cannot exist: an event never calls into a subscriber that is gone.
//
// A subscriber whose handlers must stop before its own members are destroyed (they would
// otherwise run on a half-destroyed object) calls LeaveAllEvents in its destructor first.
class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    // Not virtual: nothing is destroyed through a Subscriber pointer.
    ~Subscriber() { LeaveAllEvents(); }

protected:
    void LeaveAllEvents()
    {
        // Each drop takes at least one entry away, through Left.
        while (!events_.empty())
            events_.back()->DropSubscriber(this);
    }

private:
    template <typename Signature>
    friend class Event;

    // One entry per attached delegate, so an event attached twice (two member functions)
    // stays known until both have left.
    void Joined(EventSource* event) { events_.push_back(event); }
    void Left(EventSource* event)
    {
        auto found = std::find(events_.rbegin(), events_.rend(), event);
        if (found != events_.rend())
            events_.erase(std::next(found).base());
    }

    std::vector<EventSource*> events_;
};

} // namespace Sarnic
