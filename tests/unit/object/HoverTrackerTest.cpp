#include "object/HoverTracker.h"

#include <gtest/gtest.h>

#include "VisualTestObjects.h"

namespace Sarnic {
namespace {

using Test::EventLog;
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
        EXPECT_EQ(HoverTracker::Instance().GetHeld(), nullptr);
        HoverTracker::Instance().SetTimer(nullptr);
    }

    ManualTimer timer;
};

TEST_F(HoverTrackerTest, HoverFiresOnceAfterEnter)
{
    TestObject* o = TestObject::CreateInstance();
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
    o->Release();
}

TEST_F(HoverTrackerTest, ALeaveBeforeTheDelayCancelsHover)
{
    TestObject* o = TestObject::CreateInstance();
    {
        EventLog log(*o);
        o->DispatchMouseEnter();
        o->DispatchMouseLeave();
        EXPECT_FALSE(timer.running);
        timer.Elapse();
        EXPECT_EQ(log.Take(), "enter;leave;");
    }
    o->Release();
}

TEST_F(HoverTrackerTest, TheTrackerHoldsTheObjectUnderTheMouse)
{
    const int32_t live = Object::LiveCount();
    TestObject* a = TestObject::CreateInstance();
    TestObject* b = TestObject::CreateInstance();
    a->DispatchMouseEnter();
    a->Release(); // the tracker's reference keeps it
    EXPECT_EQ(Object::LiveCount(), live + 2);
    b->DispatchMouseEnter(); // a is let go, the delay restarts for b
    EXPECT_EQ(Object::LiveCount(), live + 1);
    EXPECT_EQ(HoverTracker::Instance().GetHeld(), b);
    EXPECT_EQ(timer.starts, 2);
    // a leave of another object changes nothing
    TestObject* c = TestObject::CreateInstance();
    c->DispatchMouseLeave();
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(HoverTracker::Instance().GetHeld(), b);
    c->Release();
    // entering the held object again restarts the delay
    b->DispatchMouseEnter();
    EXPECT_EQ(timer.starts, 3);
    b->Release();
    b->DispatchMouseLeave(); // the last reference goes with the leave
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(HoverTrackerTest, HoverUnderADisabledParentRunsOnlyTheHook)
{
    TestContainer* parent = TestContainer::CreateInstance();
    TestObject* o = TestObject::CreateInstance();
    parent->Append(o);
    parent->SetEnable(false);
    {
        EventLog log(*o);
        o->DispatchMouseEnter();
        timer.Elapse();
        o->DispatchMouseLeave();
        EXPECT_EQ(log.Take(), "");
        EXPECT_EQ(o->notifyHooks, 3);
    }
    o->Release();
    parent->Release();
}

} // namespace
} // namespace Sarnic
