#pragma once

#include "LoopDriver.h"
#include "References.h"
#include "object/Timer.h"

namespace Sarnic::Test {

// A 10 ms timer that counts its ticks: running the loop until it ticked n more times lets
// at least n periods pass, without asserting on any duration.
class Metronome : public Subscriber {
public:
    Metronome() : timer_(MakeRef<Timer>())
    {
        timer_->SetInterval(10);
        timer_->OnTick.Add(MakeDelegate(this, &Metronome::Beat));
        timer_->Start();
    }
    Metronome(const Metronome&) = delete;
    Metronome& operator=(const Metronome&) = delete;

    bool RunBeats(int n)
    {
        const int target = beats + n;
        return RunLoopUntil([&] { return beats >= target; });
    }

    int beats = 0;

private:
    void Beat(const Object*) { ++beats; }

    const RefPtr<Timer> timer_;
};

// Counts the ticks of a timer and remembers the last sender.
class TickCounter : public Subscriber {
public:
    explicit TickCounter(Timer& timer) : timer_(timer)
    {
        timer.OnTick.Add(MakeDelegate(this, &TickCounter::Count));
    }
    TickCounter(const TickCounter&) = delete;
    TickCounter& operator=(const TickCounter&) = delete;

    bool RunTicks(int n)
    {
        const int target = ticks + n;
        return RunLoopUntil([&] { return ticks >= target; });
    }

    int ticks = 0;
    const Object* sender = nullptr;

private:
    void Count(const Object* from)
    {
        ++ticks;
        sender = from;
    }

    Timer& timer_;
};

} // namespace Sarnic::Test
