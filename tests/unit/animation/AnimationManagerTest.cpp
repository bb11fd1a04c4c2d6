/*
 * Steps recording animations through the singleton manager one tick at a time, then compares their
 * logs, their reference counts and the state of the timer. Tick puts TickManager between BeginTick
 * and EndTick, so each tick becomes one word of a log; tests that call TickManager directly get
 * their frames run together, as in "12". The manager outlives each test, so the fixture checks
 * afterwards that nothing is still running or queued.
 */
#include "animation/AnimationManager.h"

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "LoopDriver.h"
#include "core/RefPtr.h"
#include "object/Timer.h"

// The manager: its queues, applied at the start of a tick, the references it holds, and its
// one timer, which runs only while there is work.

namespace Sarnic {
namespace {

using Test::RecordingAnimation;
using Test::References;
using Test::TickManager;

// The result holds the only reference, so References reads 1 until a Start adds the manager's.
RefPtr<RecordingAnimation> MakeAnimation(uint32_t frames)
{
    auto animation = AdoptRef(RecordingAnimation::CreateInstance());
    animation->SetFrames(frames);
    return animation;
}

// One tick, logged on each of the animations.
void Tick(std::initializer_list<RecordingAnimation*> animations)
{
    // Every log is marked before the one shared tick, because TickManager steps whatever the
    // manager holds and not a single animation.
    for (RecordingAnimation* a : animations)
        a->BeginTick();
    TickManager();
    for (RecordingAnimation* a : animations)
        a->EndTick();
}

class AnimationManagerTest : public testing::Test {
protected:
    void TearDown() override
    {
        // Every test leaves the manager idle.
        TickManager();
        // The tick above applies changes still queued; an entry left here would go on stepping in
        // the next test.
        EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
        EXPECT_EQ(AnimationManagerTestAccess::RunningCount() + AnimationManagerTestAccess::QueuedCount(), 0u);
    }

    AnimationManager& manager = AnimationManager::Instance();
};

TEST_F(AnimationManagerTest, StartAndStopBeforeTheNextTickNeverStepsAndReleasesTheQueuedReference)
{
    auto stopped = MakeAnimation(3);
    auto other = MakeAnimation(2);
    stopped->Start();
    other->Start();
    // One reference is the test's, the other belongs to the queued entry.
    EXPECT_EQ(References(*stopped), 2);
    stopped->Stop();
    // An entry not yet applied is dropped by Stop at once, without waiting for a tick.
    EXPECT_EQ(References(*stopped), 1);
    Tick({stopped.get(), other.get()});
    Tick({stopped.get(), other.get()});
    EXPECT_EQ(stopped->log, "- -");
    EXPECT_EQ(other->log, "1 2E2");
}

TEST_F(AnimationManagerTest, StopThenStartWithinOneTickResumesFromTheCurrentFrame)
{
    auto animation = MakeAnimation(4);
    animation->Start();
    Tick({animation.get()});
    animation->Stop();
    animation->Start();
    // The queued removal and the new start are applied together and leave one entry, so this tick
    // logs "2" and not "23". Neither call rewinds the frame counter.
    Tick({animation.get()});
    // Stop alone pauses; Start resumes.
    animation->Stop();
    Tick({animation.get()});
    EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
    animation->Start();
    Tick({animation.get()});
    Tick({animation.get()});
    EXPECT_EQ(animation->log, "1 2 - 3 4E4");
}

TEST_F(AnimationManagerTest, StartedTwiceStepsTwicePerTick)
{
    auto animation = MakeAnimation(4);
    animation->Start();
    animation->Start();
    Tick({animation.get()});
    // Two entries advance the same frame counter, so one tick runs frames 1 and 2. Each entry
    // holds its own reference, which with the test's makes 3.
    EXPECT_EQ(animation->log, "12");
    EXPECT_EQ(References(*animation), 3);
    // One Stop removes every running entry of the animation.
    animation->Stop();
    Tick({animation.get()});
    EXPECT_EQ(References(*animation), 1);
}

TEST_F(AnimationManagerTest, AnAnimationNobodyElseHoldsRunsToItsEndAndIsDestroyedThen)
{
    const int32_t before = Object::LiveCount();
    RefPtr<RecordingAnimation> made = MakeAnimation(3);
    // This pointer is valid only while the manager holds the animation; after the third tick it
    // must not be followed.
    RecordingAnimation* animation = made.get();
    animation->Start();
    made.Reset(); // the manager holds the only reference
    EXPECT_EQ(Object::LiveCount(), before + 1);
    TickManager(2);
    EXPECT_EQ(animation->log, "12");
    TickManager();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(AnimationManagerTest, ChangesMadeDuringATickWaitForTheNextOne)
{
    auto first = MakeAnimation(1);
    auto second = MakeAnimation(2);
    struct StartOnEnd : public Subscriber {
        explicit StartOnEnd(RecordingAnimation* n) : next(n) {}
        RecordingAnimation* next;
        void Ended(const Animation*, unsigned, unsigned)
        {
            // Start, Stop, Start must leave a single queued entry: the second tick then logs "1",
            // where two entries would log "12E2".
            next->Start();
            // Stopping an animation that is being stepped only queues its removal.
            next->Stop();
            next->Start();
        }
    } chain{second.get()};
    first->OnEnd.Add(MakeDelegate(&chain, &StartOnEnd::Ended));
    first->Start();
    Tick({first.get(), second.get()});
    Tick({first.get(), second.get()});
    Tick({first.get(), second.get()});
    EXPECT_EQ(first->log, "1E1 - -");
    EXPECT_EQ(second->log, "- 1 2E2");
}

TEST_F(AnimationManagerTest, TheTimerStopsInTheTickOfTheLastEndAndRestartsOnTheNextStart)
{
    auto animation = MakeAnimation(2);
    animation->Start();
    EXPECT_TRUE(AnimationManagerTestAccess::IsTicking());
    Timer* timer = &AnimationManagerTestAccess::GetTimer();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), AnimationManager::kTickInterval);
    TickManager(2);
    EXPECT_TRUE(animation->IsFinished());
    EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
    EXPECT_FALSE(timer->IsRunning());

    auto next = MakeAnimation(1);
    next->Start();
    // The one Timer object is used again, and Start sets it going without waiting for a tick.
    EXPECT_EQ(&AnimationManagerTestAccess::GetTimer(), timer);
    EXPECT_TRUE(timer->IsRunning());
    TickManager();
    EXPECT_EQ(next->log, "1E1");
}

TEST_F(AnimationManagerTest, NullAndIdleAnimationsChangeNothing)
{
    manager.Start(nullptr);
    manager.Stop(nullptr);
    EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
    auto idle = MakeAnimation(2);
    idle->Stop();
    EXPECT_EQ(References(*idle), 1);
    EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
}

TEST_F(AnimationManagerTest, TheSystemTimerDrivesAnimationsInOrderAndThenFallsSilent)
{
    auto animation = MakeAnimation(10);
    animation->Start();
    // The loop itself delivers the ticks here. Without BeginTick the ten frames run together in
    // the log, so a skipped or repeated frame would still change the string.
    ASSERT_TRUE(Sarnic::Test::RunLoopUntil([&] { return animation->IsFinished(); }));
    EXPECT_EQ(animation->log, "12345678910E10");
    EXPECT_EQ(animation->ends, 1);
    EXPECT_FALSE(AnimationManagerTestAccess::GetTimer().IsRunning());
}

} // namespace
} // namespace Sarnic
