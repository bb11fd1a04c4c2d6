/*
 * Plays each kind of animation on a fresh view and compares, as text, what the view reports after
 * every frame. PlayAll does the work for most tests: it starts the animation, ticks the manager
 * until the animation is finished and collects the answers of a callable given by the test. The
 * remaining tests cover the binding: the references it takes and gives back, the anchors of a
 * moved child, and animations that have no target or no frames.
 */
#include "animation/UIObjectAnimation.h"

#include <string>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "animation/AnimationKinds.h"
#include "core/RefPtr.h"
#include "object/View.h"

// The four kinds: what each frame sets on the bound object, and the binding itself.

namespace Sarnic {
namespace {

using Test::References;
using Test::TickManager;

// The caller gets the only reference, so a count of 2 in these tests means that an animation is
// bound to the view.
RefPtr<View> MakeView()
{
    return AdoptRef(Creator<View>::CreateInstance());
}

// Starts the animation and answers, after each of its frames, what describe says.
template <typename Describe>
std::string PlayAll(Animation& animation, Describe describe)
{
    // The animation must be finite, or the loop below never ends. A describe that answers empty
    // text leaves the result empty, which suits callers that only want the animation played.
    std::string out;
    animation.Start();
    while (!animation.IsFinished()) {
        TickManager();
        out += (out.empty() ? "" : " ") + describe();
    }
    // One tick more after the end: it is not described in the result, but a later look at the view
    // would show a change made by it.
    TickManager();
    return out;
}

std::string BlendOf(const View& view)
{
    // Visibility and value go into one text, so a single comparison covers both.
    return (view.GetVisible() ? "" : "hidden:") + std::to_string(view.GetBlendValue());
}

TEST(UIObjectAnimationTest, BlendFramesSetTheBlendValueAndVisibility)
{
    struct Case {
        uint8_t start, end, acceleration;
        const char* frames;
    };
    // A frame with value 0 hides the view and any other value shows it. In the third row the
    // acceleration holds frame 1 at 0, so the view appears only in frame 2.
    const Case cases[] = {
        {0, 255, 0, "51 102 153 204 255"},
        {255, 0, 0, "204 153 102 51 hidden:0"},
        {0, 255, 100, "hidden:0 26 77 153 255"},
        {0, 255, 50, "26 64 115 179 255"},
    };
    for (const Case& c : cases) {
        auto view = MakeView();
        // Hidden at first, so that a frame without the "hidden:" prefix proves that the animation
        // made the view visible.
        view->SetVisible(false);
        auto fade = AdoptRef(BlendAnimation::CreateInstance());
        fade->SetStart(c.start);
        fade->SetEnd(c.end);
        fade->SetFrames(5);
        fade->SetAcceleration(c.acceleration);
        fade->Bind(view.get());
        EXPECT_EQ(PlayAll(*fade, [&] { return BlendOf(*view); }), c.frames)
            << int(c.start) << " -> " << int(c.end) << " a " << int(c.acceleration);
    }
}

TEST(UIObjectAnimationTest, BlendDefaultsFadeIn)
{
    auto fade = AdoptRef(BlendAnimation::CreateInstance());
    EXPECT_EQ(fade->GetStart(), 0);
    EXPECT_EQ(fade->GetEnd(), 255);
}

std::string PosOf(const View& view)
{
    return std::to_string(view.GetPos().x) + "," + std::to_string(view.GetPos().y);
}

TEST(UIObjectAnimationTest, MoveFramesTruncateTowardZeroInBothDirections)
{
    struct Case {
        SNPoint start, end;
        bool autoReverse;
        const char* frames;
    };
    // The change is truncated, not the position: from 50 to 0 the first step is -50 / 4 = -12.5,
    // cut to -12, which gives 38. The way back is thus computed as a move from end to start and
    // does not retrace the forward positions 37 and 12.
    const Case cases[] = {
        {{0, 0}, {100, 50}, false, "25,12 50,25 75,37 100,50"},
        {{100, 50}, {0, 0}, false, "75,38 50,25 25,13 0,0"},
        {{0, 0}, {100, 50}, true, "25,12 50,25 75,37 100,50 75,38 50,25 25,13 0,0"},
    };
    for (const Case& c : cases) {
        auto view = MakeView();
        auto move = AdoptRef(MoveAnimation::CreateInstance());
        move->SetStart(c.start);
        move->SetEnd(c.end);
        move->SetFrames(4);
        move->SetAutoReverse(c.autoReverse);
        move->Bind(view.get());
        EXPECT_EQ(PlayAll(*move, [&] { return PosOf(*view); }), c.frames);
    }
}

TEST(UIObjectAnimationTest, ResizeAndRectFramesSetSizeAndEdges)
{
    auto view = MakeView();
    auto resize = AdoptRef(ResizeAnimation::CreateInstance());
    EXPECT_STREQ(resize->GetType(), "SizeAnimation");
    // No start is set, so the size grows from 0 by 0; a negative height is passed on as it is, in
    // steps of -3.
    resize->SetEnd(SNSize(30, -9));
    resize->SetFrames(3);
    resize->Bind(view.get());
    EXPECT_EQ(PlayAll(*resize,
                      [&] {
                          return std::to_string(view->GetSize().cx) + "x" +
                                 std::to_string(view->GetSize().cy);
                      }),
              "10x-3 20x-6 30x-9");

    auto rect = AdoptRef(RectAnimation::CreateInstance());
    rect->SetStart(SNRect(0, 0, 10, 10));
    // Each edge moves on its own: halfway the left is at 10, the top at 5, the right at 15 and the
    // bottom at 30.
    rect->SetEnd(SNRect(20, 10, 20, 50));
    rect->SetFrames(2);
    rect->Bind(view.get());
    EXPECT_EQ(PlayAll(*rect,
                      [&] {
                          const SNRect r = view->GetRect();
                          return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                 std::to_string(r.right) + "," + std::to_string(r.bottom);
                      }),
              "10,5,15,30 20,10,20,50");
}

TEST(UIObjectAnimationTest, AMovedObjectKeepsItsAnchorsFromWhereTheAnimationLeftIt)
{
    auto parent = MakeView();
    parent->SetSize(SNSize(100, 100), true);
    auto child = MakeView();
    child->SetSize(SNSize(10, 10), true);
    child->SetAnchors(ANCHOR_RIGHT | ANCHOR_BOTTOM);
    ASSERT_TRUE(parent->AddChild(child.get()));
    auto move = AdoptRef(MoveAnimation::CreateInstance());
    move->SetEnd(SNPoint(50, 40));
    move->SetFrames(2);
    move->Bind(child.get());
    PlayAll(*move, [] { return std::string(); });
    parent->SetSize(SNSize(200, 150), true);
    // The move ends at 50,40, which leaves 100 - 50 - 10 = 40 to the right and 100 - 40 - 10 = 50
    // below. In the larger parent this gives 200 - 40 - 10 = 150 and 150 - 50 - 10 = 90. Distances
    // kept from before the move would give 100,50.
    EXPECT_EQ(PosOf(*child), "150,90");
}

TEST(UIObjectAnimationTest, BindHoldsOneTargetAtATime)
{
    auto first = MakeView();
    auto second = MakeView();
    auto move = AdoptRef(MoveAnimation::CreateInstance());
    EXPECT_TRUE(move->Bind(first.get()));
    // The answer is true only when the target changes, and binding the same view again must not
    // take a second reference. The same holds for null after null below.
    EXPECT_FALSE(move->Bind(first.get()));
    EXPECT_EQ(References(*first), 2);
    EXPECT_TRUE(move->Bind(second.get()));
    EXPECT_EQ(References(*first), 1);
    EXPECT_EQ(References(*second), 2);
    EXPECT_TRUE(move->Bind(nullptr));
    EXPECT_FALSE(move->Bind(nullptr));
    EXPECT_EQ(References(*second), 1);

    // A destroyed animation gives its target back.
    move->Bind(first.get());
    // The animation was never started, so this was its last reference.
    move = nullptr;
    EXPECT_EQ(References(*first), 1);
}

TEST(UIObjectAnimationTest, WithoutTargetOrFramesNothingIsAppliedButTheAnimationEnds)
{
    int ends = 0;
    struct EndCount : public Subscriber {
        explicit EndCount(int* e) : ends(e) {}
        int* ends;
        void Ended(const Animation*, unsigned, unsigned) { ++*ends; }
    } counter{&ends};
    // Two frames pass without a target; the end event must come all the same.
    auto unbound = AdoptRef(MoveAnimation::CreateInstance());
    unbound->SetEnd(SNPoint(5, 5));
    unbound->SetFrames(2);
    unbound->OnEnd.Add(MakeDelegate(&counter, &EndCount::Ended));
    PlayAll(*unbound, [] { return std::string(); });

    auto view = MakeView();
    auto empty = AdoptRef(BlendAnimation::CreateInstance());
    // No SetFrames here, so the animation ends without running a frame and the view keeps its
    // blend value of 255 instead of taking the fade's start value 0.
    empty->Bind(view.get());
    empty->OnEnd.Add(MakeDelegate(&counter, &EndCount::Ended));
    PlayAll(*empty, [] { return std::string(); });
    EXPECT_EQ(BlendOf(*view), "255");
    // One end from each of the two animations.
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace Sarnic
