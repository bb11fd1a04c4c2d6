// Tool tips: the controller prepares a "ToolTips" child, and its ToolTips shows it near the
// pointer after a rest, kept inside the root, and hides it on leave.
#include "controllers/ToolTips.h"

#include <gtest/gtest.h>

#include "AnimationManagerEnvironment.h"
#include "AnimationManagerTestAccess.h"
#include "ControllerTestAccess.h"
#include "ControllerTestSupport.h"
#include "HoverTrackerTestAccess.h"
#include "LoopDriver.h"
#include "core/RefPtr.h"
#include "object/Timer.h"

namespace Sarnic::Test {
namespace {

// A root of 300 x 200 holding the controlled view at (20, 10), 280 x 190, whose tip is
// 100 x 30.
class ToolTipsTest : public testing::Test {
protected:
    // The tip must have its id and be a child of the view before SetController, because attaching
    // is when the controller finds it, hides it and makes it floating.
    void SetUp() override
    {
        root->SetSize(SNSize(300, 200), false);
        view->SetSize(SNSize(280, 190), false);
        view->SetMargin(SNRect(20, 10, 0, 0));
        root->AddChild(view.get());
        tip->SetID(Controller::kToolTipId);
        tip->SetSize(SNSize(100, 30), false);
        view->AddChild(tip.get());
        view->SetController(controller.get());
    }

    void TearDown() override
    {
        // The animation manager is shared by the tests, so a fade still running would tick on into
        // the next one.
        RunLoopUntil([] { return !AnimationManagerTestAccess::IsTicking(); });
        HoverTrackerTestAccess::LetGo();
    }

    // Fakes a rest without waiting: the move gives the point, in the view's coordinates, and the
    // hover is dispatched directly.
    void RestAt(int x, int y)
    {
        bool handled = false;
        view->DispatchMouseMove(SNPoint(x, y), handled);
        view->DispatchMouseHover();
    }

    std::string TipPos() const
    {
        return std::to_string(tip->GetPos().x) + "," + std::to_string(tip->GetPos().y);
    }

    RefPtr<View> root = AdoptRef(View::CreateInstance());
    RefPtr<View> view = AdoptRef(View::CreateInstance());
    RefPtr<View> tip = AdoptRef(View::CreateInstance());
    RefPtr<LogController> controller = AdoptRef(LogController::CreateInstance());
};

TEST_F(ToolTipsTest, AttachingHidesTheTipAndMakesItFloating)
{
    EXPECT_FALSE(tip->GetVisible());
    EXPECT_TRUE(tip->GetFloating());
    EXPECT_NE(ControllerTestAccess::GetToolTips(*controller), nullptr);
    EXPECT_EQ(controller->GetToolTipView(), tip.get());
}

TEST_F(ToolTipsTest, AViewWithoutATipGetsNoToolTips)
{
    auto plain = AdoptRef(View::CreateInstance());
    auto other = AdoptRef(LogController::CreateInstance());
    plain->SetController(other.get());
    bool handled = false;
    plain->DispatchMouseMove(SNPoint(3, 3), handled);
    plain->DispatchMouseHover();
    plain->DispatchMouseLeave();
    EXPECT_EQ(ControllerTestAccess::GetToolTips(*other), nullptr);
    EXPECT_EQ(other->GetToolTipView(), nullptr);
    EXPECT_EQ(*other->log, "attached;move 3,3;hover;leave;");
}

TEST_F(ToolTipsTest, TheTipGoesBelowThePointerAndStaysInsideTheRoot)
{
    struct Case {
        const char* name;
        int x, y;
        const char* pos;
    };
    // Points and results are in the view's coordinates, which start at 20,10 of the root. Below
    // the pointer means y + 16, so 20 gives 36. At x 220 the tip would end at 20 + 220 + 100 =
    // 340, past 300, so it moves left to 300 - 20 - 100 = 180. At y 180 it would end at 10 + 196 +
    // 30 = 236, past 200, so it ends 2 above the pointer: 180 - 2 - 30 = 148.
    const Case cases[] = {
        {"room below", 50, 20, "50,36"},
        {"past the right edge: moved left", 220, 20, "180,36"},
        {"past the bottom: above the pointer", 50, 180, "50,148"},
        {"both", 260, 185, "180,153"},
    };
    for (const Case& c : cases) {
        RestAt(c.x, c.y);
        EXPECT_EQ(TipPos(), c.pos) << c.name;
        const SNRect r = tip->GetRootRect();
        EXPECT_LE(r.right, 300) << c.name;
    }
}

TEST_F(ToolTipsTest, TheTipFadesInOverTwelveTicksAndLeavingHidesIt)
{
    int ticks = 0;
    struct TickCount : public Subscriber {
        explicit TickCount(int* t) : ticks(t) {}
        int* ticks;
        void Count(const Object*) { ++*ticks; }
    } counter{&ticks};
    Timer& timer = AnimationManagerTestAccess::GetTimer();
    // Counting the manager's own ticks measures the fade in frames, not in time, which varies with
    // the load of the machine.
    timer.OnTick.Add(MakeDelegate(&counter, &TickCount::Count));

    RestAt(50, 20);
    EXPECT_FALSE(tip->GetVisible()) << "the first frame shows it";
    ASSERT_TRUE(RunLoopUntil([&] { return tip->GetVisible(); }));
    EXPECT_EQ(ticks, 1);
    // The first of twelve steps: 255 / 12 is 21 in whole numbers.
    EXPECT_EQ(tip->GetBlendValue(), 21);
    ASSERT_TRUE(RunLoopUntil([&] { return tip->GetBlendValue() == 255; }));
    EXPECT_EQ(ticks, 12);

    // A second rest starts a new fade from the start; leaving during it hides the tip at once.
    RestAt(60, 25);
    // The finished fade left the value at 255 until the next frame, so the first other value is
    // the new fade's first step.
    ASSERT_TRUE(RunLoopUntil([&] { return tip->GetBlendValue() != 255; }));
    EXPECT_EQ(tip->GetBlendValue(), 21);
    view->DispatchMouseLeave();
    EXPECT_FALSE(tip->GetVisible());
    const int atLeave = ticks;
    ASSERT_TRUE(RunLoopUntil([] { return !AnimationManagerTestAccess::IsTicking(); }));
    EXPECT_FALSE(tip->GetVisible()) << "the stopped fade changed it again";
    // One more tick may pass before the manager stops its timer.
    EXPECT_LE(ticks, atLeave + 1);
    timer.OnTick.Remove(MakeDelegate(&counter, &TickCount::Count));
    EXPECT_EQ(*controller->log, "attached;move 50,20;hover;move 60,25;hover;leave;");
}

TEST_F(ToolTipsTest, ANullTipIsIgnored)
{
    auto toolTips = AdoptRef(ToolTips::CreateInstance());
    toolTips->Prepare(nullptr);
    toolTips->Show(nullptr);
    toolTips->Hide(nullptr);
    EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
}

TEST_F(ToolTipsTest, ATipOutsideAnyRootIsPlacedWithoutAdjustment)
{
    auto loose = AdoptRef(View::CreateInstance());
    loose->SetSize(SNSize(500, 500), false);
    auto toolTips = AdoptRef(ToolTips::CreateInstance());
    toolTips->SetPoint(SNPoint(1000, 1000));
    // With no root to keep it inside, the tip stays at the pointer's x and 16 below its y, however
    // far out that is.
    toolTips->Show(loose.get());
    EXPECT_EQ(loose->GetPos(), SNPoint(1000, 1016));
    toolTips->Hide(loose.get());
}

} // namespace
} // namespace Sarnic::Test
