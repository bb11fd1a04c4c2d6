#include "platform/posix/Loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Sarnic::Platform {

Loop& Loop::Instance()
{
    // Never destroyed: process-wide objects remove their timers while the process ends,
    // after function-local statics may already be gone.
    static Loop* const loop = new Loop();
    return *loop;
}

Loop::TimerId Loop::AddTimer(uint32_t intervalMs, TimerCallback callback, void* context)
{
    const uint32_t interval = std::clamp(intervalMs, kMinimumInterval, kMaximumInterval);
    const TimerId id = nextId_++;
    timers_.emplace(id, Timer{now_ + interval, interval, callback, context});
    return id;
}

void Loop::RemoveTimer(TimerId id)
{
    timers_.erase(id);
}

void Loop::AdvanceClock(uint32_t ms)
{
    const uint64_t target = now_ + ms;
    while (FireNextDue(target, Catchup::EveryTick)) {
    }
    // A callback that advanced the clock itself may have moved it past the target.
    now_ = std::max(now_, target);
}

int64_t Loop::TimeToNextTick() const
{
    if (timers_.empty())
        return -1;
    uint64_t due = UINT64_MAX;
    for (const auto& entry : timers_)
        due = std::min(due, entry.second.due);
    return due > now_ ? static_cast<int64_t>(due - now_) : 0;
}

bool Loop::FireNextDue(uint64_t upTo, Catchup catchup)
{
    // Few timers exist at a time (hover, animations, images, a script's own): a scan is
    // cheaper than keeping a second order. The first of equal due times is the oldest.
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due <= upTo && (next == timers_.end() || it->second.due < next->second.due))
            next = it;
    }
    if (next == timers_.end())
        return false;

    Timer& timer = next->second;
    now_ = std::max(now_, timer.due);
    timer.due += timer.interval;
    if (catchup == Catchup::Coalesce && timer.due <= now_)
        timer.due += ((now_ - timer.due) / timer.interval + 1) * timer.interval;

    // Copies: the callback may remove the timer and so destroy the entry.
    const TimerCallback callback = timer.callback;
    void* const context = timer.context;
    callback(context);
    return true;
}

int Loop::Run()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const uint64_t base = now_;
    auto realNow = [&] {
        using std::chrono::milliseconds;
        const auto passed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
        return base + static_cast<uint64_t>(passed.count());
    };

    for (;;) {
        if (quitPosted_) {
            quitPosted_ = false;
            return 0;
        }
        const int64_t wait = TimeToNextTick();
        if (wait < 0)
            return 0;
        const uint64_t due = now_ + static_cast<uint64_t>(wait);
        uint64_t current = realNow();
        if (current < due) {
            std::this_thread::sleep_for(std::chrono::milliseconds(due - current));
            current = realNow();
        }
        // A callback that advanced the clock by hand keeps it ahead of the real time.
        now_ = std::max(now_, current);
        FireNextDue(now_, Catchup::Coalesce);
    }
}

} // namespace Sarnic::Platform
