#include "platform/posix/Loop.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LoopTestAccess.h"
#include "platform/MessageLoop.h"

// The native loop on its own (a loop of the test's, not the process's): ordering of ticks on
// the manual clock, changes of timers from inside callbacks, and the real-time run.

namespace Sarnic::Platform {
namespace {

// A loop timer whose ticks run a function.
struct Callback {
    std::function<void()> run;
    static void Invoke(void* context) { static_cast<Callback*>(context)->run(); }
};

class LoopTest : public testing::Test {
protected:
    Loop::TimerId Add(uint32_t interval, Callback& callback)
    {
        return loop.AddTimer(interval, &Callback::Invoke, &callback);
    }
    // A callback that logs "<name>@<now>".
    Callback Logger(const char* name)
    {
        return Callback{[this, name] {
            log.push_back(name + std::string("@") + std::to_string(loop.Now()));
        }};
    }

    Loop loop;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(LoopTest, TicksFireInTimeOrderWithTiesInTheOrderOfAdding)
{
    Callback slow = Logger("slow");
    Callback fast = Logger("fast");
    Add(20, slow);
    Add(10, fast);
    EXPECT_EQ(loop.TimeToNextTick(), 10);
    loop.AdvanceClock(45);
    EXPECT_EQ(log, (Log{"fast@10", "slow@20", "fast@20", "fast@30", "slow@40", "fast@40"}));
    EXPECT_EQ(loop.Now(), 45u);
    EXPECT_EQ(loop.TimeToNextTick(), 5);
}

TEST_F(LoopTest, IntervalsAreClampedAsWindowsClampsThem)
{
    Callback zero = Logger("zero");
    Callback huge = Logger("huge");
    Add(0, zero);
    Add(0xFFFFFFFF, huge);
    loop.AdvanceClock(20);
    EXPECT_EQ(log, (Log{"zero@10", "zero@20"}));
    EXPECT_EQ(LoopTestAccess::TimerCount(loop), 2u);
}

TEST_F(LoopTest, ATimerRemovedByAnotherCallbackDoesNotFireEvenWhenDue)
{
    Callback second = Logger("second");
    Loop::TimerId secondId = 0;
    Callback first{[&] {
        log.push_back("first");
        loop.RemoveTimer(secondId);
    }};
    Add(10, first);
    secondId = Add(10, second);
    loop.AdvanceClock(10);
    EXPECT_EQ(log, Log{"first"});
    EXPECT_FALSE(LoopTestAccess::HasTimer(loop, secondId));
    loop.RemoveTimer(secondId); // unknown now: nothing happens
    loop.RemoveTimer(0);
    EXPECT_EQ(LoopTestAccess::TimerCount(loop), 1u);
}

TEST_F(LoopTest, CallbacksMayRemoveAndReAddTheirOwnTimer)
{
    Loop::TimerId id = 0;
    Callback late = Logger("late");
    Callback restart{[&] {
        log.push_back("restart@" + std::to_string(loop.Now()));
        loop.RemoveTimer(id);
        id = Add(25, late); // first due one interval after this tick
    }};
    id = Add(10, restart);
    loop.AdvanceClock(60);
    EXPECT_EQ(log, (Log{"restart@10", "late@35", "late@60"}));
    EXPECT_EQ(LoopTestAccess::TimerCount(loop), 1u);
}

TEST_F(LoopTest, TheClockMovesOnlyWhenTheLoopIsDriven)
{
    EXPECT_EQ(loop.Now(), 0u);
    EXPECT_EQ(loop.TimeToNextTick(), -1);
    Callback tick = Logger("tick");
    Add(10, tick);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    EXPECT_EQ(loop.Now(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(LoopTest, RunReturnsOnTheQuitRequestBeforeTheNextTick)
{
    int ticks = 0;
    Callback quitter{[&] {
        if (++ticks == 3)
            loop.PostQuit();
    }};
    Callback other{[] {}};
    Add(10, quitter);
    Add(10, other);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(LoopTestAccess::IsQuitPosted(loop)); // fetched by Run

    // A quit posted before the run ends it before any tick.
    loop.PostQuit();
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(LoopTest, RunEndsWhenNoTimerIsLeft)
{
    Loop::TimerId id = 0;
    int ticks = 0;
    Callback once{[&] {
        ++ticks;
        loop.RemoveTimer(id);
    }};
    id = Add(10, once);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(loop.Run(), 0); // no timer at all
}

TEST_F(LoopTest, RunCoalescesTicksThatASlowCallbackMissed)
{
    int ticks = 0;
    Callback slow{[&] {
        // Several periods pass inside the callback.
        std::this_thread::sleep_for(std::chrono::milliseconds(35));
        if (++ticks == 2)
            loop.PostQuit();
    }};
    Add(10, slow);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(ticks, 2);
    // The missed periods were dropped: the next tick lies ahead, it is not overdue.
    EXPECT_GT(loop.TimeToNextTick(), 0);
}

TEST(MessageLoopTest, PostQuitEndsTheProcessLoop)
{
    PostQuit();
    EXPECT_TRUE(LoopTestAccess::IsQuitPosted(Loop::Instance()));
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(LoopTestAccess::IsQuitPosted(Loop::Instance()));
}

} // namespace
} // namespace Sarnic::Platform
