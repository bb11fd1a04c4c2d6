/*
 * Runs timers on the thread's real loop and checks their state, their sender and the number of
 * their ticks. Real time is inexact, so the tests wait for a condition with RunLoopUntil or
 * RunTicks and mostly ask for at least so many ticks. To show that nothing ticks, a Metronome
 * keeps the loop running for some beats while the count must stand still. TickReaction covers
 * handlers that act on their own timer.
 */
#include "object/Timer.h"

#include <gtest/gtest.h>

#include "References.h"
#include "TickCounters.h"

// Timers as engine code uses them, on both systems: states, ticks through the thread's
// loop, independence, and handlers that change or drop the timer while it ticks. Exact
// times are in TimerClockTest (manual clock).

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::Metronome;
using Test::RunLoopUntil;
using Test::TickCounter;

TEST(TimerTest, ANewTimerWaitsASecondAndStaysSilentUntilStart)
{
    const RefPtr<Timer> timer = MakeRef<Timer>();
    EXPECT_EQ(timer->GetInterval(), 1000u);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_STREQ(timer->GetType(), "Timer");

    // With 10 ms instead of 1000, a timer that ran without Start would have time to show a tick
    // during the beats.
    timer->SetInterval(10);
    TickCounter counter(*timer);
    Metronome metronome;
    ASSERT_TRUE(metronome.RunBeats(10));
    EXPECT_EQ(counter.ticks, 0);

    timer->Start();
    ASSERT_TRUE(counter.RunTicks(2));
    EXPECT_EQ(counter.sender, timer.get());
}

TEST(TimerTest, StartStopAndIntervalChangeTheStateOnlyWhereTheyShould)
{
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->Stop(); // stopped already: nothing happens
    EXPECT_FALSE(timer->IsRunning());

    timer->SetInterval(25); // stopped: stored only
    EXPECT_EQ(timer->GetInterval(), 25u);
    EXPECT_FALSE(timer->IsRunning());

    timer->Start();
    timer->Start();
    EXPECT_TRUE(timer->IsRunning());
    timer->SetInterval(30); // running: restarted, still running
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), 30u);

    // One Stop ends it although Start was called twice: starts are not counted.
    timer->Stop();
    EXPECT_FALSE(timer->IsRunning());
}

TEST(TimerTest, AStoppedTimerTicksNoMore)
{
    const RefPtr<Timer> timer = MakeRef<Timer>();
    timer->SetInterval(10);
    TickCounter counter(*timer);
    timer->Start();
    ASSERT_TRUE(counter.RunTicks(2));
    timer->Stop();
    // Read after Stop rather than taken to be 2, since the loop may have delivered more ticks than
    // were asked for.
    const int ticks = counter.ticks;
    Metronome metronome;
    ASSERT_TRUE(metronome.RunBeats(10));
    EXPECT_EQ(counter.ticks, ticks);
}

TEST(TimerTest, TwoTimersTickIndependently)
{
    RefPtr<Timer> first = MakeRef<Timer>();
    const RefPtr<Timer> second = MakeRef<Timer>();
    first->SetInterval(10);
    second->SetInterval(20);
    // Declared outside the block because it is still used after first is gone, while firstTicks
    // ends with the block, before its timer is dropped.
    TickCounter secondTicks(*second);
    {
        TickCounter firstTicks(*first);
        first->Start();
        second->Start();
        ASSERT_TRUE(
            RunLoopUntil([&] { return firstTicks.ticks >= 3 && secondTicks.ticks >= 3; }));
        EXPECT_EQ(firstTicks.sender, first.get());
        EXPECT_EQ(secondTicks.sender, second.get());

        // Stopping one leaves the other running.
        second->Stop();
        // The count is taken after Stop; five more ticks of the first timer then give the second
        // one time to show a stray tick.
        const int stoppedAt = secondTicks.ticks;
        ASSERT_TRUE(firstTicks.RunTicks(5));
        EXPECT_EQ(secondTicks.ticks, stoppedAt);
    }
    // Destroying one leaves the other running.
    second->Start();
    first.Reset();
    ASSERT_TRUE(secondTicks.RunTicks(3));
}

// Owners drop, stop and retune their timers from inside tick handlers.
class TickReaction : public Subscriber {
public:
    enum class Action { Release, Stop, Retune };

    // Takes the reference by value: a caller that moves its RefPtr in leaves this object as the
    // owner, and one that copies it keeps a share.
    TickReaction(RefPtr<Timer> timer, Action action) : timer_(std::move(timer)), action_(action)
    {
        timer_->OnTick.Add(MakeDelegate(this, &TickReaction::OnTick));
    }

    int ticks = 0;

private:
    void OnTick(const Object*)
    {
        ++ticks;
        switch (action_) {
        case Action::Release:
            timer_.Reset(); // the last reference: the timer dies after this tick
            break;
        case Action::Stop:
            timer_->Stop();
            break;
        case Action::Retune:
            // The timer is running here, so each change restarts its period from inside the tick:
            // the waits are 10, 20, 30 ms and so on.
            timer_->SetInterval(timer_->GetInterval() + 10);
            break;
        }
    }

    RefPtr<Timer> timer_;
    Action action_;
};

TEST(TimerTest, AHandlerMayReleaseTheLastReference)
{
    // Taken before the timer is made, so an equal count later means the timer has been destroyed.
    const int32_t live = Object::LiveCount();
    RefPtr<Timer> timer = MakeRef<Timer>();
    timer->SetInterval(10);
    timer->Start();
    // The move leaves the test without a reference, so the Reset in the handler drops the last one
    // while the timer is still raising its event.
    TickReaction reaction(std::move(timer), TickReaction::Action::Release);
    ASSERT_TRUE(RunLoopUntil([&] { return reaction.ticks == 1; }));
    EXPECT_EQ(Object::LiveCount(), live);
    Metronome metronome;
    // Keeps the loop going after the timer's death, to show that no tick is still delivered for
    // it.
    ASSERT_TRUE(metronome.RunBeats(5));
    EXPECT_EQ(reaction.ticks, 1);
}

TEST(TimerTest, AHandlerMayStopOrRetuneItsTimer)
{
    const RefPtr<Timer> stopped = MakeRef<Timer>();
    const RefPtr<Timer> retuned = MakeRef<Timer>();
    stopped->SetInterval(10);
    retuned->SetInterval(10);
    TickReaction stopping(stopped, TickReaction::Action::Stop);
    TickReaction retuning(retuned, TickReaction::Action::Retune);
    stopped->Start();
    retuned->Start();
    // Three ticks of the retuned timer take at least about 10 + 20 + 30 = 60 ms, long enough for
    // the stopped one to tick again if Stop in a handler had no effect.
    ASSERT_TRUE(RunLoopUntil([&] { return retuning.ticks >= 3; }));
    EXPECT_EQ(stopping.ticks, 1);
    EXPECT_FALSE(stopped->IsRunning());
    EXPECT_TRUE(retuned->IsRunning());
    // Each tick adds 10, so after 3 ticks the interval is 40. The count is read from the handler
    // because more than 3 may have come.
    EXPECT_EQ(retuned->GetInterval(), 10u + 10u * static_cast<uint32_t>(retuning.ticks));
}

} // namespace
} // namespace Sarnic
