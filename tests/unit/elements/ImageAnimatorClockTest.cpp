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
    EXPECT_EQ(image->GetAnimationTime(), elapsed);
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

TEST(ImageAnimatorClockTest, TheTimerStepsEveryTenMilliseconds)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    EXPECT_EQ(Platform::Loop::Instance().TimeToNextTick(), 10);
    Advance(10);
    EXPECT_EQ(image->GetAnimationTime(), 10u);
    Advance(25);
    EXPECT_EQ(image->GetAnimationTime(), 30u);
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
