#include "elements/Image.h"

#include <vector>

#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "LoopTestAccess.h"
#include "elements/ImageAnimator.h"
#include "platform/posix/Loop.h"

// The animation on the manual clock of the native loop: frames change exactly when their
// start time has passed, measured by the loop's clock.

namespace Sarnic {
namespace {

using Sarnic::Test::FrameLog;
using Sarnic::Test::MakeImage;
using Sarnic::Test::MakeRef;

void Advance(uint32_t ms)
{
    Platform::Loop::Instance().AdvanceClock(ms);
}

struct StepCase {
    uint32_t advance; // milliseconds after the previous step of the table
    int32_t frame;    // shown afterwards
};

TEST(ImageAnimatorClockTest, FramesChangeWhenTheirStartTimeHasPassed)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    FrameLog log(*image);
    const StepCase steps[] = {{90, 0}, {10, 1}, {199, 1}, {1, 2}, {99, 2}, {1, 0}, {150, 1}};
    uint32_t elapsed = 0;
    for (const StepCase& step : steps) {
        Advance(step.advance);
        elapsed += step.advance;
        EXPECT_EQ(image->GetCurrentFrame(), step.frame) << "at " << elapsed << " ms";
    }
    // One redraw per frame change, none for ticks that keep the frame.
    EXPECT_EQ(log.frames, (std::vector<int32_t>{1, 2, 0, 1}));
    // The last step came with the last frame, at 500 ms.
    EXPECT_EQ(elapsed, 550u);
    EXPECT_EQ(image->GetAnimationTime(), 500u);
}

TEST(ImageAnimatorClockTest, ReloadingRestartsTheClockOfTheAnimation)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    Advance(150);
    ASSERT_EQ(image->GetCurrentFrame(), 1);
    image->SetValue(SNData(Sarnic::Test::kAnimation));
    Advance(90);
    EXPECT_EQ(image->GetCurrentFrame(), 0);
    Advance(10);
    EXPECT_EQ(image->GetCurrentFrame(), 1);
}

// The test animation's frames start at 0, 100 and 300 ms and it loops at 400 ms.
TEST(ImageAnimatorClockTest, TheTimerWakesWhenTheNextFrameIsDue)
{
    Platform::Loop& loop = Platform::Loop::Instance();
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    EXPECT_EQ(loop.TimeToNextTick(), 100);
    Advance(100);
    EXPECT_EQ(image->GetCurrentFrame(), 1);
    EXPECT_EQ(loop.TimeToNextTick(), 200);
    Advance(200);
    EXPECT_EQ(image->GetCurrentFrame(), 2);
    EXPECT_EQ(loop.TimeToNextTick(), 100);
    // A second image joins at 350 ms: the first one's loop (at 400 ms) comes first, then
    // the second one's frame 1 (at 450 ms).
    Advance(50);
    const RefPtr<Image> second = MakeImage(Sarnic::Test::kAnimation);
    EXPECT_EQ(loop.TimeToNextTick(), 50);
    Advance(50);
    EXPECT_EQ(image->GetCurrentFrame(), 0);
    EXPECT_EQ(second->GetCurrentFrame(), 0);
    EXPECT_EQ(loop.TimeToNextTick(), 50);
    Advance(50);
    EXPECT_EQ(second->GetCurrentFrame(), 1);
    EXPECT_EQ(loop.TimeToNextTick(), 50);
}

TEST(ImageAnimatorClockTest, TheTimeToTheNextFrameFollowsTheFrameStarts)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    const struct {
        uint32_t shown; // animation time set by hand
        uint32_t due;   // milliseconds to the next frame
    } cases[] = {{0, 100}, {99, 1}, {100, 200}, {299, 1}, {300, 100}, {399, 1}, {400, 100},
                 {850, 50}};
    for (const auto& c : cases) {
        ASSERT_TRUE(image->ShowFrameAt(c.shown));
        EXPECT_EQ(image->TimeToNextFrame(), c.due) << "at " << c.shown << " ms";
    }
    const RefPtr<Image> still = MakeImage(Sarnic::Test::kRed);
    EXPECT_EQ(still->TimeToNextFrame(), Image::kNoFrameDue);
}

TEST(ImageAnimatorClockTest, NoTwoStepsComeCloserThanTheStepInterval)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    ASSERT_TRUE(image->ShowFrameAt(97));
    ImageAnimator::Instance().Reschedule();
    EXPECT_EQ(Platform::Loop::Instance().TimeToNextTick(), ImageAnimator::kStepInterval);
    Advance(ImageAnimator::kStepInterval);
    EXPECT_EQ(image->GetCurrentFrame(), 1);
}

TEST(ImageAnimatorClockTest, TheLastAnimatedImageGoingStopsTheTimer)
{
    const size_t timers = Platform::LoopTestAccess::TimerCount(Platform::Loop::Instance());
    {
        const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
        EXPECT_EQ(Platform::LoopTestAccess::TimerCount(Platform::Loop::Instance()), timers + 1);
    }
    EXPECT_EQ(Platform::LoopTestAccess::TimerCount(Platform::Loop::Instance()), timers);
}

} // namespace
} // namespace Sarnic
