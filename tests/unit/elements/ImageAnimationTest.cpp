/*
 * Plays a three-frame test animation and checks which frame shows, what is decoded and which
 * redraws follow. Some tests set the animation time by hand through ShowFrameAt(), while others
 * run the real loop and let the animator's timer do the stepping. FrameLog records the frame at
 * each redraw from the moment it is attached, so the frame shown by loading is not in it. The
 * animator is shared by all images, so its counts hold only if every test lets go of its images.
 */
#include "elements/Image.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ImageAnimatorTestAccess.h"
#include "ImageTestSupport.h"

// Animated pictures on either loop: frames, their decoding, and the animator's set and
// timer. Only order and counts are checked here; the exact times are ImageAnimatorClockTest's.

namespace Sarnic {
namespace {

using Sarnic::Test::Fixture;
using Sarnic::Test::FrameLog;
using Sarnic::Test::MakeImage;
using Sarnic::Test::MakeRef;

// A time in milliseconds since the animation began, and the frame expected at that time.
struct FrameCase {
    uint32_t time;
    int32_t frame;
};

class FrameAtTest : public testing::TestWithParam<FrameCase> {};

// Times beyond one loop wrap around: 700 % 400 = 300 gives frame 2. The largest 32 bit value
// leaves 95 after whole loops of 400, which is still frame 0.
TEST_P(FrameAtTest, FindsTheFrameOfTheLoopTime)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    ASSERT_TRUE(image->IsAnimated());
    EXPECT_EQ(image->FrameAt(GetParam().time), GetParam().frame);
}

// Frames start at 0, 100 and 300 milliseconds; the loop takes 400.
INSTANTIATE_TEST_SUITE_P(Times, FrameAtTest,
                         testing::Values(FrameCase{0, 0}, FrameCase{50, 0}, FrameCase{99, 0},
                                         FrameCase{100, 1}, FrameCase{299, 1},
                                         FrameCase{300, 2}, FrameCase{399, 2},
                                         FrameCase{400, 0}, FrameCase{450, 0},
                                         FrameCase{700, 2}, FrameCase{4294967295u, 0}));

TEST(ImageAnimationTest, AnAnimationJoinsTheAnimatorAndPlaysFromFrameZero)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    EXPECT_TRUE(image->IsAnimated());
    EXPECT_TRUE(image->IsPlaying());
    EXPECT_EQ(image->GetCurrentFrame(), 0);
    EXPECT_EQ(image->GetAnimationTime(), 0u);
    EXPECT_TRUE(ImageAnimatorTestAccess::Contains(image.get()));
    EXPECT_TRUE(ImageAnimatorTestAccess::IsRunning());
    EXPECT_EQ(Sarnic::Test::TexturePixel(image->GetTexture(), 0, 0), Sarnic::Test::kOpaqueRed);
}

TEST(ImageAnimationTest, ShowFrameAtDecodesTheFrameIntoTheTexture)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    image->SetSize({4, 4}, false);
    FrameLog log(*image);
    // Kept to show at the end that frames are decoded into this one texture. A new texture per
    // frame would leave its users with an old handle.
    snGraphicTexture* texture = image->GetTexture();
    EXPECT_TRUE(image->ShowFrameAt(150));
    EXPECT_EQ(image->GetCurrentFrame(), 1);
    // The time is kept as given and not rounded down to the frame's start at 100.
    EXPECT_EQ(image->GetAnimationTime(), 150u);
    EXPECT_EQ(Sarnic::Test::TexturePixel(texture, 2, 2), Sarnic::Test::kOpaqueLime);
    // The same frame again needs no decode and no redraw.
    EXPECT_TRUE(image->ShowFrameAt(160));
    // The time moves on even though the picture stays.
    EXPECT_EQ(image->GetAnimationTime(), 160u);
    EXPECT_TRUE(image->ShowFrameAt(350));
    EXPECT_EQ(Sarnic::Test::TexturePixel(texture, 2, 2), Sarnic::Test::kOpaqueBlue);
    EXPECT_TRUE(image->ShowFrameAt(400));
    EXPECT_EQ(Sarnic::Test::TexturePixel(texture, 2, 2), Sarnic::Test::kOpaqueRed);
    // There is no second 1 for the call at 160, and the wrap at 400 logs frame 0 again.
    EXPECT_EQ(log.frames, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(image->GetTexture(), texture);
}

TEST(ImageAnimationTest, StillPicturesHaveNoFramesToStep)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kRed);
    // FrameAt() answers 0 for a still picture, while the current frame is -1. It is the -1 that
    // tells a still picture from an animation at its first frame.
    EXPECT_EQ(image->FrameAt(150), 0);
    EXPECT_FALSE(image->ShowFrameAt(150));
    EXPECT_FALSE(image->Step());
    EXPECT_EQ(image->GetCurrentFrame(), -1);
}

TEST(ImageAnimationTest, FilesWithoutDelaysStillAnimate)
{
    const RefPtr<Image> image = MakeImage(Fixture("image/nodelay.gif"));
    EXPECT_TRUE(image->IsAnimated());
    // A missing delay cannot count as zero, or the loop would have no length. The delay used
    // instead puts 150 ms into frame 1.
    EXPECT_EQ(image->FrameAt(150), 1);
}

TEST(ImageAnimationTest, TheAnimatorTicksTheFramesOnInLoopOrder)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    FrameLog log(*image);
    // Frame 0 is already showing when the log is attached, so the first entry is frame 1. Four
    // entries take the animation once around the loop.
    ASSERT_TRUE(Sarnic::Test::RunLoopUntil([&] { return log.frames.size() >= 4; }));
    // Frames last 100, 200 and 100 milliseconds: each step of 10 ms shows the next one.
    EXPECT_EQ(log.frames, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST(ImageAnimationTest, EveryPlayingImageIsSteppedByTheOneTimer)
{
    const RefPtr<Image> first = MakeImage(Sarnic::Test::kAnimation);
    const RefPtr<Image> second = MakeImage(Fixture("image/nodelay.gif"));
    const RefPtr<Image> still = MakeImage(Sarnic::Test::kRed);
    // The still picture is loaded too but does not join the set.
    EXPECT_EQ(ImageAnimatorTestAccess::Count(), 2u);
    FrameLog a(*first);
    FrameLog b(*second);
    ASSERT_TRUE(Sarnic::Test::RunLoopUntil([&] { return !a.frames.empty() && !b.frames.empty(); }));
}

TEST(ImageAnimationTest, TheTimerRunsOnlyWhileAnImagePlays)
{
    // Holds only if no earlier test has left a playing image behind.
    EXPECT_FALSE(ImageAnimatorTestAccess::IsRunning());
    {
        const RefPtr<Image> first = MakeImage(Sarnic::Test::kAnimation);
        const RefPtr<Image> second = MakeImage(Sarnic::Test::kAnimation);
        EXPECT_TRUE(ImageAnimatorTestAccess::IsRunning());
        first->SetSource(Sarnic::Test::kRed); // a still picture leaves the animator
        EXPECT_FALSE(ImageAnimatorTestAccess::Contains(first.get()));
        // The second image still plays, so one image leaving must not stop the timer for the rest.
        EXPECT_TRUE(ImageAnimatorTestAccess::IsRunning());
    }
    // The first image left when it became a still picture, the second by being destroyed. Both
    // ways have to empty the set.
    EXPECT_FALSE(ImageAnimatorTestAccess::IsRunning());
    EXPECT_EQ(ImageAnimatorTestAccess::Count(), 0u);
    const RefPtr<Image> still = MakeImage(Sarnic::Test::kRed);
    EXPECT_FALSE(ImageAnimatorTestAccess::IsRunning());
}

TEST(ImageAnimationTest, SettingTheSamePathRestartsAtFrameZero)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    ASSERT_TRUE(image->ShowFrameAt(350));
    // Setting an equal value is not skipped: it loads the file again and starts over.
    image->SetValue(SNData(Sarnic::Test::kAnimation));
    EXPECT_EQ(image->GetCurrentFrame(), 0);
    EXPECT_EQ(image->GetAnimationTime(), 0u);
    EXPECT_TRUE(image->IsPlaying());
    EXPECT_EQ(Sarnic::Test::TexturePixel(image->GetTexture(), 0, 0), Sarnic::Test::kOpaqueRed);
    // The reload must not enter the image into the set a second time.
    EXPECT_EQ(ImageAnimatorTestAccess::Count(), 1u);
}

TEST(ImageAnimationTest, PlayShowsFrameZeroAgain)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kAnimation);
    ASSERT_TRUE(image->ShowFrameAt(350));
    // Play() on an image that is already playing rewinds it from frame 2 and also decodes frame 0
    // again, as the pixel shows.
    image->Play();
    EXPECT_EQ(image->GetCurrentFrame(), 0);
    EXPECT_EQ(image->GetAnimationTime(), 0u);
    EXPECT_EQ(Sarnic::Test::TexturePixel(image->GetTexture(), 0, 0), Sarnic::Test::kOpaqueRed);
    const RefPtr<Image> still = MakeImage(Sarnic::Test::kRed);
    still->Play();
    EXPECT_FALSE(still->IsPlaying());
    EXPECT_EQ(still->GetCurrentFrame(), -1);
}

// A redraw handler may drop images that the same tick would step next.
class Dropper : public Subscriber {
public:
    // Both arguments are kept as references, so they must outlive this object. The victim is the
    // test's own RefPtr, not a copy, because a copy would keep the image alive.
    Dropper(Image& watched, RefPtr<Image>& victim) : watched_(watched), victim_(victim)
    {
        watched.InvalidateEvent.Add(MakeDelegate(this, &Dropper::Drop));
    }

private:
    // Called from the watched image's redraw, which is in the middle of the animator's tick. The
    // reset releases the only reference and destroys the victim right there, so the animator must
    // cope with its set shrinking while it steps through it.
    void Drop(const UIObject*, const Type::SNRect&)
    {
        victim_.Reset();
    }
    Image& watched_;
    RefPtr<Image>& victim_;
};

TEST(ImageAnimationTest, AnImageDestroyedDuringATickIsNotStepped)
{
    RefPtr<Image> first = MakeImage(Sarnic::Test::kAnimation);
    RefPtr<Image> victim = MakeImage(Sarnic::Test::kAnimation);
    // The set steps in address order: the first one's redraw drops the second before its
    // turn in the same tick.
    if (victim.get() < first.get())
        first.Swap(victim);
    {
        Dropper drop(*first, victim);
        // The victim turns null in the handler, so the loop runs at least until the tick that
        // drops it. Stepping the destroyed image later in that tick would touch freed memory.
        ASSERT_TRUE(Sarnic::Test::RunLoopUntil([&] { return victim == nullptr; }));
        EXPECT_EQ(ImageAnimatorTestAccess::Count(), 1u);
    }
    // The dropper refers to this image, so its block is closed first.
    first.Reset();
    EXPECT_FALSE(ImageAnimatorTestAccess::IsRunning());
}

} // namespace
} // namespace Sarnic
