// The controller base: attaching and detaching, the relay from the view's own events to the
// hooks, and skins by texture id.
#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "HoverTrackerTestAccess.h"
#include "References.h"
#include "VisualTestObjects.h"
#include "elements/Texture.h"

namespace Sarnic::Test {
namespace {

// A view of 100 x 100 with an opaque child at (10, 10, 30, 30) and a transparent one at
// (50, 50, 70, 70).
class ControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = MakeRef<View>();
        view->SetSize(SNSize(100, 100), false);
        opaque = AddChildAt(SNRect(10, 10, 30, 30));
        clear = AddChildAt(SNRect(50, 50, 70, 70));
        clear->SetTransparent(true);
        controller = MakeRef<LogController>();
    }

    void TearDown() override
    {
        // The hover tracker holds the object the mouse entered last.
        HoverTrackerTestAccess::LetGo();
        controller.Reset();
        view.Reset();
    }

    // The size comes from the rect and the position from the margin: (10, 10, 30, 30) becomes a
    // size of 20 x 20 with a left and top margin of 10. The returned pointer is borrowed and lasts
    // as long as the view keeps the child.
    View* AddChildAt(const SNRect& rect)
    {
        const RefPtr<View> child = MakeRef<View>();
        child->SetSize(rect.Size(), false);
        child->SetMargin(SNRect(rect.left, rect.top, 0, 0));
        view->AddChild(child.get());
        return child.get(); // the view holds it
    }

    // The press goes straight to the target with no move before it, so the log gets no "move" line
    // from it. The answer in handled is dropped.
    void Press(View& target, int x, int y, unsigned button = 1, unsigned keys = 0)
    {
        bool handled = false;
        target.DispatchMouseDown(SNPoint(x, y), button, keys, handled);
    }

    RefPtr<View> view;
    // Borrowed from view: a test that replaces view must not use these two afterwards.
    View* opaque = nullptr;
    View* clear = nullptr;
    RefPtr<LogController> controller;
};

// The log is cleared once "attached;" has been checked, so the long string holds the relayed
// events alone. The mouse points lie outside both children, because the opaque one would keep the
// input from the view's hook. Moves and resizes are logged as old>new, here starting from 0,0 and
// from the fixture's 100,100.
TEST_F(ControllerTest, AttachingSubscribesTheRelayAndCallsAttached)
{
    // Without a view Attach answers false, and the single "attached;" checked below shows that the
    // hook did not run for it either.
    EXPECT_FALSE(controller->Attach(nullptr));
    EXPECT_TRUE(view->SetController(controller.get()));
    EXPECT_EQ(controller->GetView(), view.get());
    EXPECT_EQ(controller->ownLog, "attached;");
    controller->ownLog.clear();

    bool handled = false;
    Press(*view, 5, 6, 2, 8);
    view->DispatchMouseUp(SNPoint(7, 8), 1, 0, handled);
    view->DispatchMouseMove(SNPoint(90, 91), handled);
    view->DispatchMouseEnter();
    view->DispatchMouseHover();
    view->DispatchMouseLeave();
    view->SetPos(SNPoint(3, 4), false);
    view->SetSize(SNSize(120, 110), false);
    EXPECT_EQ(controller->ownLog, "down 5,6 2 8;up 7,8 1 0;move 90,91;enter;hover;leave;"
                                  "moved 0,0>3,4;resized 100,100>120,110;");
}

TEST_F(ControllerTest, EventsThatChildrenRaiseForThemselvesDoNotReachTheHooks)
{
    view->SetController(controller.get());
    controller->ownLog.clear();
    Press(*view, 15, 15); // the opaque child takes the press
    // The child raises its own enter and move events here; the empty log shows that neither comes
    // up to the controller of the parent.
    opaque->DispatchMouseEnter();
    opaque->SetPos(SNPoint(12, 12), true);
    EXPECT_EQ(controller->ownLog, "");
    Press(*view, 55, 55); // the transparent child leaves it to the view
    EXPECT_EQ(controller->ownLog, "down 55,55 1 0;");
}

TEST_F(ControllerTest, HandlersAttachedBeforeTheControllerRunFirst)
{
    // As handlers bound by the view's "Event" elements, which are read before the
    // controller is attached.
    struct Earlier : public Subscriber {
        // Points at the controller's own log, so that the order of the two handlers can be read
        // from one string.
        std::string* log;
        void Down(const UIObject*, const SNPoint&, unsigned, unsigned) { *log += "markup;"; }
    } earlier{{}, &controller->ownLog};
    // Added before SetController subscribes the relay to the same event, which is what puts
    // "markup;" first.
    view->OnMouseDown.Add(MakeDelegate(&earlier, &Earlier::Down));
    view->SetController(controller.get());
    controller->ownLog.clear();
    Press(*view, 1, 1);
    EXPECT_EQ(controller->ownLog, "markup;down 1,1 1 0;");
    // The handler is a local of this test while the view lives until TearDown, so its delegate
    // comes off here.
    view->OnMouseDown.Remove(MakeDelegate(&earlier, &Earlier::Down));
}

TEST_F(ControllerTest, DetachWithAnotherViewAnswersFalseAndTheControllerKeepsFollowing)
{
    view->SetController(controller.get());
    // The controller is attached to view, so a Detach that names the child or null must leave the
    // subscription in place; the press below still arrives.
    EXPECT_FALSE(controller->Detach(opaque));
    EXPECT_FALSE(controller->Detach(nullptr));
    controller->ownLog.clear();
    Press(*view, 1, 1);
    EXPECT_EQ(controller->ownLog, "down 1,1 1 0;");
}

TEST_F(ControllerTest, ReplacingTheControllerUnsubscribesTheOldOneFirst)
{
    view->SetController(controller.get());
    const RefPtr<LogController> second = MakeRef<LogController>();
    std::string shared;
    // The first controller has already written its "attached;" into ownLog, so the one in shared
    // comes from the second. With both writing to shared, a relay left on the old controller would
    // show as a second "down" line.
    controller->log = &shared;
    second->log = &shared;
    view->SetController(second.get());
    EXPECT_EQ(controller->GetView(), nullptr);
    EXPECT_EQ(shared, "attached;");
    Press(*view, 1, 1);
    EXPECT_EQ(shared, "attached;down 1,1 1 0;");
    // Also ends the writing into shared, which is a local of this test.
    view->SetController(nullptr);
    EXPECT_EQ(view->GetController(), nullptr);
    Press(*view, 1, 1);
    EXPECT_EQ(shared, "attached;down 1,1 1 0;");
}

TEST_F(ControllerTest, AttachingTwiceSubscribesOnceAndAnotherViewTakesTheControllerAway)
{
    controller->Attach(view.get());
    // A second relay on the same view would log the press below twice.
    controller->Attach(view.get());
    controller->ownLog.clear();
    Press(*view, 1, 1);
    EXPECT_EQ(controller->ownLog, "down 1,1 1 0;");

    // Attaching elsewhere drops the subscription on the first view: its press at 1,1 leaves no
    // line, the child's at 2,2 does.
    controller->Attach(opaque);
    controller->ownLog.clear();
    Press(*view, 1, 1);
    Press(*opaque, 2, 2);
    EXPECT_EQ(controller->ownLog, "down 2,2 1 0;");
    // Attach was called without SetController, so the test undoes it by hand as well.
    controller->Detach(opaque);
}

TEST_F(ControllerTest, AControllerThatOutlivesItsViewForgetsIt)
{
    view->SetController(controller.get());
    view = MakeRef<View>(); // the old view goes; the fixture still holds the controller
    EXPECT_EQ(controller->GetView(), nullptr);
}

TEST_F(ControllerTest, SkinsAreTheViewsTexturesById)
{
    auto addTexture = [&](const char* id, bool visible) {
        const RefPtr<Texture> texture = MakeRef<Texture>();
        texture->SetID(id);
        texture->SetVisible(visible);
        view->AddTexture(texture.get());
        return texture.get(); // the view holds it
    };
    // One texture starts shown and the other hidden, so that the refresh below flips both.
    Texture* normal = addTexture("Normal", true);
    Texture* down = addTexture("MouseDown", false);
    controller->ShowSkin("Normal", false); // no view yet: nothing
    EXPECT_FALSE(controller->HasSkin("Normal"));
    view->SetController(controller.get());
    EXPECT_TRUE(controller->HasSkin("Normal"));
    EXPECT_FALSE(controller->HasSkin("MouseHover"));
    EXPECT_FALSE(controller->HasSkin(nullptr));

    EventLog log(*view);
    controller->Refresh([&] {
        controller->ShowSkin("Normal", false);
        controller->ShowSkin("MouseDown", true);
        controller->ShowSkin("MouseHover", true); // missing: skipped
    });
    EXPECT_FALSE(normal->GetVisible());
    EXPECT_TRUE(down->GetVisible());
    // Two repaints over the whole 100 x 100 of the view; the missing skin adds no line.
    EXPECT_EQ(log.Take(), "inv 0,0,100,100;inv 0,0,100,100;");
    // MouseDown is visible since the refresh above, so this asks for the state it already has.
    controller->Refresh([&] { controller->ShowSkin("MouseDown", true); });
    EXPECT_EQ(log.Take(), "") << "an unchanged skin repaints nothing";
}

} // namespace
} // namespace Sarnic::Test
