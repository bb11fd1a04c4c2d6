#include "object/HoverTracker.h"

#include <gtest/gtest.h>

#include "HoverTrackerTestAccess.h"
#include "References.h"
#include "VisualTestObjects.h"

namespace Sarnic {
namespace {

using Test::EventLog;
using Test::MakeRef;
using Test::TestContainer;
using Test::TestObject;

// The hover delay on a manual clock: it runs between Start and Stop, and Elapse fires it
// only while it runs.
class ManualTimer : public HoverTracker::DelayTimer {
public:
    void Start() override
    {
        if (!running) {
            running = true;
            ++starts;
        }
    }
    void Stop() override { running = false; }
    void Elapse()
    {
        if (running)
            HoverTracker::Instance().Fire();
    }

    bool running = false;
    int starts = 0;
};

class HoverTrackerTest : public testing::Test {
protected:
    void SetUp() override { HoverTracker::Instance().SetTimer(&timer); }
    void TearDown() override
    {
        EXPECT_EQ(HoverTrackerTestAccess::Held(), nullptr);
        HoverTracker::Instance().SetTimer(nullptr);
    }

    ManualTimer timer;
};

TEST_F(HoverTrackerTest, HoverFiresOnceAfterEnter)
{
    const RefPtr<TestObject> o = MakeRef<TestObject>();
    {
        EventLog log(*o);
        o->DispatchMouseEnter();
        EXPECT_TRUE(timer.running);
        EXPECT_EQ(log.Take(), "enter;");
        timer.Elapse();
        EXPECT_EQ(log.Take(), "hover;");
        EXPECT_FALSE(timer.running);
        timer.Elapse();
        EXPECT_EQ(log.Take(), "");
        o->DispatchMouseLeave();
        EXPECT_EQ(log.Take(), "leave;");
    }
}

TEST_F(HoverTrackerTest, ALeaveBeforeTheDelayCancelsHover)
{
    const RefPtr<TestObject> o = MakeRef<TestObject>();
    EventLog log(*o);
    o->DispatchMouseEnter();
    o->DispatchMouseLeave();
    EXPECT_FALSE(timer.running);
    timer.Elapse();
    EXPECT_EQ(log.Take(), "enter;leave;");
}

TEST_F(HoverTrackerTest, TheTrackerHoldsTheObjectUnderTheMouse)
{
    const int32_t live = Object::LiveCount();
    RefPtr<TestObject> a = MakeRef<TestObject>();
    RefPtr<TestObject> b = MakeRef<TestObject>();
    a->DispatchMouseEnter();
    a.Reset(); // the tracker's reference keeps it
    EXPECT_EQ(Object::LiveCount(), live + 2);
    b->DispatchMouseEnter(); // a is let go, the delay restarts for b
    EXPECT_EQ(Object::LiveCount(), live + 1);
    EXPECT_EQ(HoverTrackerTestAccess::Held(), b.get());
    EXPECT_EQ(timer.starts, 2);
    // a leave of another object changes nothing
    MakeRef<TestObject>()->DispatchMouseLeave();
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(HoverTrackerTestAccess::Held(), b.get());
    // entering the held object again restarts the delay
    b->DispatchMouseEnter();
    EXPECT_EQ(timer.starts, 3);
    TestObject* const held = b.get();
    b.Reset();
    held->DispatchMouseLeave(); // the last reference goes with the leave
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(HoverTrackerTest, HoverUnderADisabledParentRunsOnlyTheHook)
{
    const RefPtr<TestContainer> parent = MakeRef<TestContainer>();
    const RefPtr<TestObject> o = MakeRef<TestObject>();
    parent->Append(o.get());
    parent->SetEnable(false);
    {
        EventLog log(*o);
        o->DispatchMouseEnter();
        timer.Elapse();
        o->DispatchMouseLeave();
        EXPECT_EQ(log.Take(), "");
        EXPECT_EQ(o->notifyHooks, 3);
    }
}

} // namespace
} // namespace Sarnic
