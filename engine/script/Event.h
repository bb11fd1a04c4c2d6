#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "script/Delegate.h"

namespace Sarnic {

template <typename Signature>
class Event;

// The event of an engine class: handlers in attachment order, each called with the sender
// and the event's arguments when the event is raised. Engine code and script binders are
// handlers of the same list.
//
// Handlers may add and remove handlers of the same event, and may destroy the event's owner,
// while it is being raised: a removed handler is never called again, a handler added during
// a raise is first called by the next raise, and a raise whose event was destroyed stops.
template <typename... Args>
class Event<void (EmptyType::*)(Args...)> {
public:
    using DelegateType = Delegate<void (EmptyType::*)(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    virtual ~Event()
    {
        for (RaiseFrame* frame = raising_; frame; frame = frame->outer)
            frame->eventAlive = false;
    }

    // Appends the delegate unless an equal one is attached.
    void Add(const DelegateType& delegate)
    {
        if (!handlers_)
            handlers_ = std::make_unique<std::vector<Entry>>();
        if (FindLive(delegate) == handlers_->end())
            handlers_->push_back(Entry{delegate, false});
    }

    // Removes the first equal delegate, if any.
    void Remove(const DelegateType& delegate)
    {
        if (!handlers_)
            return;
        auto found = FindLive(delegate);
        if (found == handlers_->end())
            return;
        if (raising_) {
            // A raise is walking the list by index: leave the slot and compact afterwards.
            found->removed = true;
            compactPending_ = true;
        } else {
            handlers_->erase(found);
        }
    }

    void Raise(Args... args)
    {
        if (!handlers_ || handlers_->empty())
            return;
        RaiseFrame frame{raising_, true};
        raising_ = &frame;
        const size_t count = handlers_->size();
        for (size_t i = 0; i < count; ++i) {
            if ((*handlers_)[i].removed)
                continue;
            // A copy: the handler may append to the list and so move its elements.
            DelegateType delegate = (*handlers_)[i].delegate;
            delegate(args...);
            if (!frame.eventAlive)
                return;
        }
        raising_ = frame.outer;
        if (!raising_ && compactPending_)
            Compact();
    }

private:
    struct Entry {
        DelegateType delegate;
        bool removed;
    };

    // One per raise in progress (raises nest when a handler raises the same event again).
    struct RaiseFrame {
        RaiseFrame* outer;
        bool eventAlive;
    };

    typename std::vector<Entry>::iterator FindLive(const DelegateType& delegate)
    {
        return std::find_if(handlers_->begin(), handlers_->end(), [&](const Entry& e) {
            return !e.removed && e.delegate == delegate;
        });
    }

    void Compact()
    {
        handlers_->erase(std::remove_if(handlers_->begin(), handlers_->end(),
                                        [](const Entry& e) { return e.removed; }),
                         handlers_->end());
        compactPending_ = false;
    }

    std::unique_ptr<std::vector<Entry>> handlers_;
    RaiseFrame* raising_ = nullptr;
    bool compactPending_ = false;
};

} // namespace Sarnic
