#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

// The message loop of systems without the Windows one: periodic timers on the loop's own
// millisecond clock, and the quit request.
//
// The clock moves only when the loop is driven: tests move it with AdvanceClock and see
// every tick that falls due on the way fire at its exact time; a host calls Run, which
// moves it with the real time. So ticks arrive, as on Windows, only while the loop runs and
// only on the thread that runs it. Single-threaded: nothing here is locked.

namespace Sarnic::Platform {

class Loop {
public:
    using TimerCallback = void (*)(void* context);
    // 0 is never the id of a timer.
    using TimerId = uint64_t;

    // Intervals are clamped as Windows clamps SetTimer's: below 10 ms counts as 10 ms, so a
    // timer of 0 cannot spin the loop; above 0x7FFFFFFF ms counts as 0x7FFFFFFF ms.
    static constexpr uint32_t kMinimumInterval = 10;
    static constexpr uint32_t kMaximumInterval = 0x7FFFFFFF;

    // The loop of the process, made on first use.
    static Loop& Instance();

    Loop() = default;
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // Timers ---------------------------------------------------------------------------

    // A periodic timer, first due one interval from now. The callback runs on every tick
    // with the context, from AdvanceClock or Run.
    TimerId AddTimer(uint32_t intervalMs, TimerCallback callback, void* context);
    // The timer never fires again, even when it is due later in the same advance. An
    // unknown id does nothing.
    void RemoveTimer(TimerId id);

    // Clock ----------------------------------------------------------------------------

    // Milliseconds since the loop was made, as far as the loop has been driven.
    uint64_t Now() const { return now_; }

    // Moves the clock forward by the milliseconds and fires every tick that falls due on
    // the way, in time order (ties in the order the timers were added), with the clock at
    // each tick's due time. A timer due several times fires several times. Callbacks may
    // add, remove and re-add timers, also their own. It does not look at the quit request:
    // time passes for a test whatever the scripts asked for.
    void AdvanceClock(uint32_t ms);

    // Milliseconds until the next tick falls due (0 when one is due now); -1 without timers.
    int64_t TimeToNextTick() const;

    // Quit and real time ---------------------------------------------------------------

    // Asks Run to return before its next tick.
    void PostQuit() { quitPosted_ = true; }

    // Runs the loop in real time: sleeps until the next tick is due, moves the clock by the
    // real time that passed and fires that tick, until a quit request is fetched (which it
    // consumes) or no timer is left (nothing could post the quit any more). A timer that
    // fell behind by several periods fires once and then keeps its period, as Windows
    // coalesces timer messages. Answers the exit code, 0.
    int Run();

private:
    friend struct LoopTestAccess;

    struct Timer {
        uint64_t due;
        uint32_t interval;
        TimerCallback callback;
        void* context;
    };

    enum class Catchup { EveryTick, Coalesce };

    // Fires the earliest tick due at or before the time and answers whether there was one.
    bool FireNextDue(uint64_t upTo, Catchup catchup);

    // By id: ids grow, so id order is the order in which the timers were added.
    std::map<TimerId, Timer> timers_;
    TimerId nextId_ = 1;
    uint64_t now_ = 0;
    bool quitPosted_ = false;
};

} // namespace Sarnic::Platform
