/*
 * Steps the loop's manual clock and compares a log of ticks with the exact times expected. Each
 * LoggedTimer writes to the fixture's log, and Take empties it, so a check sees only the ticks
 * since the one before. Times count from the fixture's creation, because the loop and its clock
 * are shared by the whole process.
 */
#include "object/Timer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "References.h"
#include "platform/posix/Loop.h"

// Timers on the loop's manual clock: every tick at its exact time.

namespace Sarnic {
namespace {

using Test::MakeRef;
// A timer whose ticks are logged as "<name>@<ms since the test began>".
class LoggedTimer : public Subscriber {
public:
    LoggedTimer(std::vector<std::string>& log, const char* name, uint64_t origin)
        : timer(MakeRef<Timer>()), log_(log), name_(name), origin_(origin)
    {
        timer->OnTick.Add(MakeDelegate(this, &LoggedTimer::OnTick));
    }
    // The delegate holds the address of this object, so a copy would not receive the ticks.
    LoggedTimer(const LoggedTimer&) = delete;
    LoggedTimer& operator=(const LoggedTimer&) = delete;

    Timer* operator->() const { return timer.get(); }

    RefPtr<Timer> timer;

private:
    void OnTick(const Object*)
    {
        // During AdvanceClock, Now gives the time the tick was due, not the end of the step: one
        // advance of 2001 ms can log 6000, 7000 and 8000.
        log_.push_back(name_ + "@" + std::to_string(Platform::Loop::Instance().Now() - origin_));
    }

    std::vector<std::string>& log_;
    std::string name_;
    uint64_t origin_;
};

class TimerClockTest : public testing::Test {
protected:
    Platform::Loop& loop = Platform::Loop::Instance();
    const uint64_t origin = loop.Now();
    std::vector<std::string> log;

    void Advance(uint32_t ms) { loop.AdvanceClock(ms); }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
};

using Log = std::vector<std::string>;

TEST_F(TimerClockTest, ANewTimerTicksEverySecondOnceStarted)
{
    LoggedTimer t(log, "t", origin);
    Advance(5000);
    EXPECT_EQ(Take(), Log{});
    t->Start(); // at 5000
    Advance(999);
    EXPECT_EQ(Take(), Log{});
    // 5000 + 999 + 2001 is 8000, so a tick due exactly at the end of a step belongs to that step.
    Advance(2001);
    EXPECT_EQ(Take(), (Log{"t@6000", "t@7000", "t@8000"}));
}

TEST_F(TimerClockTest, StartOnARunningTimerKeepsItsPeriod)
{
    LoggedTimer t(log, "t", origin);
    t->SetInterval(100);
    t->Start();
    Advance(60);
    t->Start();
    Advance(40);
    // Had the second Start begun a new period at 60, the tick would come at 160.
    EXPECT_EQ(Take(), Log{"t@100"});
    // Stop and Start begin a new period.
    Advance(30);
    t->Stop();
    t->Stop();
    t->Start();
    Advance(99);
    EXPECT_EQ(Take(), Log{});
    Advance(1);
    // The restart at 130 puts the tick at 230; the old period would have ticked at 200.
    EXPECT_EQ(Take(), Log{"t@230"});
}

TEST_F(TimerClockTest, SetIntervalRestartsTheRunningPeriodOnlyForANewValue)
{
    LoggedTimer t(log, "t", origin);
    t->SetInterval(100);
    t->Start();
    Advance(60);
    t->SetInterval(100); // the same value: the period goes on
    Advance(40);
    EXPECT_EQ(Take(), Log{"t@100"});
    Advance(60);
    t->SetInterval(50); // restarts at 160
    Advance(49);
    EXPECT_EQ(Take(), Log{});
    Advance(51);
    // From the restart at 160 the ticks are due at 210 and 260. The advance of 49 stops at 209,
    // and 51 more reach 260.
    EXPECT_EQ(Take(), (Log{"t@210", "t@260"}));
}

TEST_F(TimerClockTest, SetIntervalOnAStoppedTimerOnlyStoresTheValue)
{
    LoggedTimer t(log, "t", origin);
    t->SetInterval(40);
    Advance(200);
    EXPECT_EQ(Take(), Log{});
    EXPECT_FALSE(t->IsRunning());
    t->Start();
    Advance(80);
    // The period runs from Start at 200, not from SetInterval at 0.
    EXPECT_EQ(Take(), (Log{"t@240", "t@280"}));
}

TEST_F(TimerClockTest, TwoTimersTickAtTheirOwnTimesInTimeOrder)
{
    LoggedTimer a(log, "a", origin);
    LoggedTimer b(log, "b", origin);
    a->SetInterval(30);
    b->SetInterval(50);
    a->Start();
    b->Start();
    Advance(150);
    // Both are due at 150, as 5 x 30 and 3 x 50, and a ticks first.
    EXPECT_EQ(Take(), (Log{"a@30", "b@50", "a@60", "a@90", "b@100", "a@120", "a@150", "b@150"}));

    // Drops the last reference to a's timer while its handler object lives on; the timer's end
    // alone must stop the ticks.
    a.timer.Reset();
    Advance(100);
    EXPECT_EQ(Take(), (Log{"b@200", "b@250"}));
}

TEST_F(TimerClockTest, IntervalsBelowTenMillisecondsTickEveryTen)
{
    LoggedTimer t(log, "t", origin);
    t->SetInterval(0);
    t->Start();
    // An interval of 0 is raised to 10 for ticking only, giving three ticks in 30 ms.
    Advance(30);
    EXPECT_EQ(Take(), (Log{"t@10", "t@20", "t@30"}));
    EXPECT_EQ(t->GetInterval(), 0u); // the timer keeps what it was given
}

} // namespace
} // namespace Sarnic
