#include "object/HoverDelay.h"

#include <gtest/gtest.h>

#include "HoverCount.h"
#include "HoverTrackerTestAccess.h"
#include "References.h"
#include "VisualTestObjects.h"

// The hover delay on the real timer, driven by the thread's loop: hover comes once per
// enter, and a leave first cancels it. Exact times are in HoverDelayClockTest.

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::ExpectOneHoverAfterEnter;
using Test::HoverCount;
using Test::Metronome;
using Test::RunLoopUntil;
using Test::TestObject;

// A delay of the test's own, attached to the tracker while the test runs.
class HoverDelayTest : public testing::Test {
protected:
    void SetUp() override { HoverTracker::Instance().SetTimer(&delay); }
    void TearDown() override
    {
        EXPECT_EQ(HoverTrackerTestAccess::Held(), nullptr);
        HoverTracker::Instance().SetTimer(nullptr);
    }

    HoverDelay delay;
};

TEST_F(HoverDelayTest, HoverComesOnceAfterEnter)
{
    const RefPtr<TestObject> object = MakeRef<TestObject>();
    ExpectOneHoverAfterEnter(*object);
}

TEST_F(HoverDelayTest, ALeaveBeforeTheDelayCancelsTheHover)
{
    const RefPtr<TestObject> object = MakeRef<TestObject>();
    {
        HoverCount count(*object);
        object->DispatchMouseEnter();
        object->DispatchMouseLeave();
        Metronome metronome;
        ASSERT_TRUE(metronome.RunBeats(40));
        EXPECT_EQ(count.hovers, 0);
        // A new enter arms it again.
        object->DispatchMouseEnter();
        ASSERT_TRUE(RunLoopUntil([&] { return count.hovers == 1; }));
        object->DispatchMouseLeave();
    }
}

} // namespace
} // namespace Sarnic
