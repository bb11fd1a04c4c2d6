#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "script/Delegate.h"

namespace Sarnic {

template <typename Signature>
class Event;

namespace Detail {
inline int g_raisesInProgress = 0;
} // namespace Detail

// The raises in progress across every event of the process: 0 whenever no handler runs.
// A raise that a script error jumped out of would stay counted for good (with its frame
// left dangling in the event); tests check that it never happens.
inline int EventRaisesInProgress()
{
    return Detail::g_raisesInProgress;
}

// The event of an engine class: handlers in attachment order, each called with the sender
// and the event's arguments when the event is raised. Engine code and script binders are
// handlers of the same list.
//
// Handlers may add and remove handlers of the same event, and may destroy the event's owner,
// while it is being raised: a removed handler is never called again, a handler added during
// a raise is first called by the next raise, and a raise whose event was destroyed stops.
// A destroyed subscriber leaves every event it is attached to (Subscriber).
template <typename... Args>
class Event<void (EmptyType::*)(Args...)> : private EventSource {
public:
    using DelegateType = Delegate<void (EmptyType::*)(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    virtual ~Event()
    {
        for (RaiseFrame* frame = raising_; frame; frame = frame->outer)
            frame->eventAlive = false;
        if (!handlers_)
            return;
        for (const Entry& entry : *handlers_) {
            if (!entry.removed)
                entry.delegate.GetSubscriber()->Left(this);
        }
    }

    // Appends the delegate unless an equal one is attached.
    void Add(const DelegateType& delegate)
    {
        if (!handlers_)
            handlers_ = std::make_unique<std::vector<Entry>>();
        if (FindLive(delegate) != handlers_->end())
            return;
        handlers_->push_back(Entry{delegate, false});
        delegate.GetSubscriber()->Joined(this);
    }

    // Removes the first equal delegate, if any.
    void Remove(const DelegateType& delegate)
    {
        if (!handlers_)
            return;
        auto found = FindLive(delegate);
        if (found != handlers_->end())
            RemoveEntry(found);
    }

    void Raise(Args... args)
    {
        if (!handlers_ || handlers_->empty())
            return;
        RaiseFrame frame{raising_, true};
        raising_ = &frame;
        ++Detail::g_raisesInProgress;
        const size_t count = handlers_->size();
        for (size_t i = 0; i < count; ++i) {
            if ((*handlers_)[i].removed)
                continue;
            // A copy: the handler may append to the list and so move its elements.
            DelegateType delegate = (*handlers_)[i].delegate;
            delegate(args...);
            if (!frame.eventAlive) {
                --Detail::g_raisesInProgress;
                return;
            }
        }
        --Detail::g_raisesInProgress;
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

    void RemoveEntry(typename std::vector<Entry>::iterator entry)
    {
        Subscriber* subscriber = entry->delegate.GetSubscriber();
        if (raising_) {
            // A raise is walking the list by index: leave the slot and compact afterwards.
            entry->removed = true;
            compactPending_ = true;
        } else {
            handlers_->erase(entry);
        }
        subscriber->Left(this);
    }

    void DropSubscriber(Subscriber* subscriber) override
    {
        for (auto entry = handlers_->begin(); entry != handlers_->end();) {
            if (entry->removed || entry->delegate.GetSubscriber() != subscriber) {
                ++entry;
                continue;
            }
            const auto index = entry - handlers_->begin();
            RemoveEntry(entry);
            entry = handlers_->begin() + (raising_ ? index + 1 : index);
        }
    }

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
