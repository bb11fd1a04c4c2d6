/*
 * Attaches a HoverDelay to the tracker singleton and moves the loop's manual clock by hand,
 * counting the hovers that two objects get. Enters and leaves go through the objects to the
 * tracker, which starts or stops the delay. Nothing waits on real time, so a hover one millisecond
 * early or late fails a check.
 */
#include "object/HoverDelay.h"

#include <gtest/gtest.h>

#include "HoverCount.h"
#include "References.h"
#include "VisualTestObjects.h"
#include "platform/posix/Loop.h"

// The hover delay on the manual clock: exactly 200 ms after the last enter.

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::HoverCount;
using Test::TestObject;

class HoverDelayClockTest : public testing::Test {
protected:
    void SetUp() override
    {
        HoverTracker::Instance().SetTimer(&delay);
    }
    void TearDown() override
    {
        // The leaves come first, while the delay is still attached, so that the tracker lets go of
        // a test object it still holds. A leave of an object it does not hold changes nothing.
        a->DispatchMouseLeave();
        b->DispatchMouseLeave();
        HoverTracker::Instance().SetTimer(nullptr);
    }
    void Advance(uint32_t ms) { Platform::Loop::Instance().AdvanceClock(ms); }

    HoverDelay delay;
    const RefPtr<TestObject> a = MakeRef<TestObject>();
    const RefPtr<TestObject> b = MakeRef<TestObject>();
};

TEST_F(HoverDelayClockTest, HoverFiresTwoHundredMillisecondsAfterEnterAndOnlyOnce)
{
    HoverCount count(*a);
    a->DispatchMouseEnter();
    Advance(199);
    EXPECT_EQ(count.hovers, 0);
    Advance(1);
    EXPECT_EQ(count.hovers, 1);
    Advance(2000);
    EXPECT_EQ(count.hovers, 1);
}

TEST_F(HoverDelayClockTest, ALeaveWithinTheDelayCancelsIt)
{
    HoverCount count(*a);
    a->DispatchMouseEnter();
    Advance(150);
    a->DispatchMouseLeave();
    Advance(2000);
    EXPECT_EQ(count.hovers, 0);
}

TEST_F(HoverDelayClockTest, EnteringAnotherObjectRestartsTheDelayForIt)
{
    HoverCount countA(*a);
    HoverCount countB(*b);
    a->DispatchMouseEnter();
    Advance(150);
    b->DispatchMouseEnter();
    Advance(199);
    // Now 349 ms after the enter of a and 199 ms after that of b: a's delay would have fired at
    // 200 if it had not been dropped.
    EXPECT_EQ(countA.hovers + countB.hovers, 0);
    Advance(1);
    EXPECT_EQ(countA.hovers, 0);
    EXPECT_EQ(countB.hovers, 1);
}

} // namespace
} // namespace Sarnic
