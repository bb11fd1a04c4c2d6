/*
 * Checks the timing rules by playing a recording animation through the manager and comparing its
 * log, then checks the arithmetic by calling MulDivTrunc and InterpolateFrame directly. Play
 * returns the whole log since the animation was made, so a second call on the same animation
 * repeats the earlier ticks. The manager is shared by the tests, so an endless animation has to be
 * stopped and ticked out before the next case.
 */
#include "animation/Animation.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "core/RefPtr.h"

// The timing model of every animation (frames, delay, auto-reverse, repeats, the end event)
// and its arithmetic, run through the manager one tick at a time.

namespace Sarnic {
namespace {

using Test::RecordingAnimation;
using Test::TickManager;

// One row: the values for the setters, the number of ticks to play and the log expected from them.
// Some rows run a tick past the end to show that nothing follows.
struct Timing {
    const char* name;
    uint32_t frames;
    uint32_t delay;
    bool autoReverse;
    uint32_t repeats;
    int ticks;
    const char* log;
};

// Runs the animation for the ticks and answers its log.
std::string Play(RecordingAnimation& animation, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        animation.BeginTick();
        TickManager();
        animation.EndTick();
    }
    return animation.log;
}

TEST(AnimationTest, TimingModel)
{
    // A finite row with frames ends in tick delay + frames * passes, where auto-reverse doubles
    // the passes: delay 3, 2 frames and 2 repeats end in tick 3 + 2 * 2 = 7. The counter runs
    // upward in the backward pass too, hence r1 to r4.
    const Timing cases[] = {
        {"ten frames end in the tenth tick", 10, 0, false, 1, 11,
         "1 2 3 4 5 6 7 8 9 10E10 -"},
        {"a delay waits once", 2, 3, false, 2, 8, "- - - 1 2 1 2E2 -"},
        {"auto-reverse plays the frames backward", 4, 0, true, 1, 8, "1 2 3 4 r1 r2 r3 r4E4"},
        {"auto-reverse twice", 2, 0, true, 2, 8, "1 2 r1 r2 1 2 r1 r2E2"},
        {"two repeats", 3, 0, false, 2, 6, "1 2 3 1 2 3E3"},
        {"no repeats count as one", 2, 0, false, 0, 2, "1 2E2"},
        {"no frames: one tick per pass", 0, 0, false, 3, 4, "- - E0 -"},
        {"endless", 2, 0, false, Animation::kEndless, 7, "1 2 1 2 1 2 1"},
        {"endless with auto-reverse", 1, 0, true, Animation::kEndless, 5, "1 r1 1 r1 1"},
    };
    for (const Timing& c : cases) {
        SCOPED_TRACE(c.name);
        auto animation = AdoptRef(RecordingAnimation::CreateInstance());
        animation->SetFrames(c.frames);
        animation->SetDelay(c.delay);
        animation->SetAutoReverse(c.autoReverse);
        animation->SetRepeats(c.repeats);
        animation->Start();
        EXPECT_EQ(Play(*animation, c.ticks), c.log);
        // Needed for the endless rows; the tick after it applies the removal.
        animation->Stop();
        TickManager();
        EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
    }
}

TEST(AnimationTest, AFinishedAnimationEndsAgainOneFrameFurtherWhenStartedAgain)
{
    auto animation = AdoptRef(RecordingAnimation::CreateInstance());
    animation->SetFrames(2);
    animation->Start();
    EXPECT_EQ(Play(*animation, 2), "1 2E2");
    EXPECT_TRUE(animation->IsFinished());
    // The end leaves the counter one past the last frame, and Start does not rewind it. Each
    // restart therefore shows no frame and ends in its first tick, with E3 and then E4.
    EXPECT_EQ(animation->GetCurrentFrame(), 3u);
    for (const char* log : {"1 2E2 E3", "1 2E2 E3 E4"}) {
        animation->Start();
        EXPECT_EQ(Play(*animation, 1), log);
    }
    EXPECT_EQ(animation->ends, 3);
}

TEST(AnimationTest, SettersOnlyStoreTheirValue)
{
    auto animation = AdoptRef(RecordingAnimation::CreateInstance());
    animation->SetFrames(4);
    animation->Start();
    Play(*animation, 2);
    animation->SetFrames(3);
    animation->SetRepeats(1);
    animation->SetAcceleration(80);
    // Frame 2 stays current although the length changed; with 3 frames the next tick is the last.
    EXPECT_EQ(animation->GetCurrentFrame(), 2u);
    EXPECT_EQ(Play(*animation, 1), "1 2 3E3");
}

TEST(AnimationTest, MulDivTruncTruncatesTowardZeroOnTheLow32BitsOfTheProduct)
{
    struct Case {
        int32_t x, y, z, result;
    };
    // Examples: 3 * -50 / 4 is -37.5 and gives -37; 0x10000 * 0x10000 has no low bits left and
    // gives 0. Division by zero answers 0, and INT_MIN / -1 stays INT_MIN.
    const Case cases[] = {
        {1, -100, 4, -25},       {3, -50, 4, -37},        {-7, 1, 2, -3},
        {7, 1, 2, 3},            {255, 6, 20, 76},        {0x10000, 0x10000, 1, 0},
        {0x10000, 0x8000, 2, -0x40000000}, {INT_MIN, 1, -1, INT_MIN}, {5, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivTrunc(c.x, c.y, c.z), c.result) << c.x << " " << c.y << " " << c.z;
}

TEST(AnimationTest, InterpolationFollowsTheAccelerationCurve)
{
    struct Case {
        int32_t start, end;
        uint8_t acceleration;
        const char* values; // frames 1 to 5
    };
    // The values fit a linear share less a slowdown, each truncated. From 0 to 255 at acceleration
    // 50, frame 2 has the share 255 * 2 / 5 = 102 and the slowdown 255 * 6 / 20 * 50 / 100 = 38,
    // which gives 64.
    const Case cases[] = {
        {0, 255, 0, "51 102 153 204 255"},
        {0, 255, 50, "26 64 115 179 255"},
        {0, 255, 100, "0 26 77 153 255"},
        {255, 0, 0, "204 153 102 51 0"},
        // Above 100 the value first moves backward.
        {0, 100, 200, "-20 -20 0 40 100"},
        // A difference beyond 32 bits wraps (here to -1) instead of trapping.
        {INT_MIN, INT_MAX, 0, "-2147483648 -2147483648 -2147483648 -2147483648 2147483647"},
    };
    for (const Case& c : cases) {
        std::string values;
        for (uint32_t frame = 1; frame <= 5; ++frame)
            values += (frame > 1 ? " " : "") +
                      std::to_string(InterpolateFrame(c.start, c.end, frame, 5, c.acceleration));
        // The cast prints the acceleration as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(values, c.values) << c.start << " -> " << c.end << " a " << int(c.acceleration);
    }
    EXPECT_EQ(InterpolateFrame(10, 20, 1, 1, 100), 20) << "one frame has no curve";
}

} // namespace
} // namespace Sarnic
