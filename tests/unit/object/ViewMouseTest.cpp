// Hit testing and mouse routing: the topmost child under the point takes the input, the
// pressed child is captured until the release, and the child under the pointer gets its
// enter and leave.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace Sarnic {
namespace {

using namespace Test;

TestObject* NewObject(View& parent, SNRect rect, const char* id)
{
    TestObject* object = AddNew(parent, TestObject::CreateInstance());
    object->SetID(id);
    object->SetRect(rect, true);
    return object;
}

class ViewMouseTest : public ViewTestBase {
protected:
    // root 100 x 100: a (0,0)-(40,40), b (30,30)-(70,70) on top of a, panel (50,0) 50 x 30
    // holding c (5,5)-(15,15).
    static View* NewPanel(View& root)
    {
        View* panel = AddNew(root, NewView(50, 30, 50, 0));
        panel->SetID("panel");
        return panel;
    }

    const RefPtr<View> root = AdoptRef(NewView(100, 100));
    TestObject* a = NewObject(*root, SNRect(0, 0, 40, 40), "a");
    TestObject* b = NewObject(*root, SNRect(30, 30, 70, 70), "b");
    View* panel = NewPanel(*root);
    TestObject* c = NewObject(*panel, SNRect(5, 5, 15, 15), "c");
    EventLog rootLog{*root};
    EventLog aLog{*a};
    EventLog bLog{*b};
};

struct HitCase {
    SNPoint point;
    const char* child; // ChildFromPoint at the root
    const char* deep;  // DeepHitTest
};

class HitTest : public ViewMouseTest, public testing::WithParamInterface<HitCase> {};

const char* IdOf(const UIObject* object)
{
    return object ? object->GetID() : "null";
}

TEST_P(HitTest, FindsTheTopmostChild)
{
    EXPECT_STREQ(IdOf(root->ChildFromPoint(GetParam().point)), GetParam().child);
    EXPECT_STREQ(IdOf(root->DeepHitTest(GetParam().point)), GetParam().deep);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTest,
                         testing::Values(HitCase{{5, 5}, "a", "a"},
                                         // in both: the later child is on top
                                         HitCase{{35, 35}, "b", "b"},
                                         HitCase{{60, 10}, "panel", "c"},
                                         HitCase{{80, 20}, "panel", "panel"},
                                         HitCase{{90, 90}, "null", "null"},
                                         HitCase{{-1, 5}, "null", "null"}));

TEST_F(ViewMouseTest, HiddenAndTransparentObjects)
{
    b->SetVisible(false);
    EXPECT_EQ(root->ChildFromPoint(SNPoint(35, 35)), a);
    // Transparent: still found, but the deep search falls back to the view around it.
    c->SetTransparent(true);
    EXPECT_EQ(root->ChildFromPoint(SNPoint(60, 10)), panel);
    EXPECT_EQ(root->DeepHitTest(SNPoint(60, 10)), panel);
    panel->SetTransparent(true);
    EXPECT_EQ(root->DeepHitTest(SNPoint(60, 10)), nullptr);
}

TEST_F(ViewMouseTest, AClickGoesToTheChildUnderThePoint)
{
    EventLog cLog(*c);
    EventLog panelLog(*panel);
    bool handled = false;
    root->DispatchClick(SNPoint(60, 10), 1, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(cLog.Take(), "click 1;");
    EXPECT_EQ(panelLog.Take(), "");
    EXPECT_EQ(rootLog.Take(), "");

    // A transparent child leaves the click to its view.
    c->SetTransparent(true);
    root->DispatchClick(SNPoint(60, 10), 2, handled);
    EXPECT_EQ(cLog.Take(), "");
    EXPECT_EQ(panelLog.Take(), "click 2;");

    // Nothing under the point: the view raises its own.
    root->DispatchClick(SNPoint(90, 90), 1, handled);
    EXPECT_EQ(rootLog.Take(), "click 1;");
}

TEST_F(ViewMouseTest, ADisabledChildSwallowsTheInput)
{
    a->SetEnable(false);
    aLog.Take();
    bool handled = false;
    root->DispatchMouseDown(SNPoint(5, 5), 1, 0, handled);
    root->DispatchClick(SNPoint(5, 5), 1, handled);
    EXPECT_EQ(aLog.Take(), "");
    EXPECT_EQ(rootLog.Take().find("click"), std::string::npos);
}

TEST_F(ViewMouseTest, ThePressedChildGetsTheMovesAndTheRelease)
{
    bool handled = false;
    root->DispatchMouseMove(SNPoint(5, 5), handled);
    root->DispatchMouseDown(SNPoint(5, 5), 1, 8, handled);
    EXPECT_EQ(aLog.Take(), "move 5,5;enter;down 5,5 1 8;");
    rootLog.Take();

    // Onto b: a keeps getting the moves, in its own coordinates; its hover ends; b gets
    // nothing, and the root raises its own move too.
    root->DispatchMouseMove(SNPoint(50, 50), handled);
    EXPECT_EQ(aLog.Take(), "move 50,50;leave;");
    EXPECT_EQ(bLog.Take(), "");
    EXPECT_EQ(rootLog.Take(), "move 50,50;");

    root->DispatchMouseUp(SNPoint(50, 50), 1, 0, handled);
    EXPECT_EQ(aLog.Take(), "up 50,50 1 0;");
    EXPECT_EQ(bLog.Take(), "");

    // Released: moves go to the object under the pointer again.
    root->DispatchMouseMove(SNPoint(50, 50), handled);
    EXPECT_EQ(bLog.Take(), "move 20,20;enter;");
}

TEST_F(ViewMouseTest, BackOverTheCapturedChildItIsHoveredAgain)
{
    bool handled = false;
    root->DispatchMouseDown(SNPoint(5, 5), 1, 0, handled);
    root->DispatchMouseMove(SNPoint(50, 50), handled);
    aLog.Take();
    root->DispatchMouseMove(SNPoint(6, 6), handled);
    EXPECT_EQ(aLog.Take(), "move 6,6;enter;");
    // The release ends the hover before it reaches the captured child.
    root->DispatchMouseUp(SNPoint(6, 6), 1, 0, handled);
    EXPECT_EQ(aLog.Take(), "leave;up 6,6 1 0;");
}

TEST_F(ViewMouseTest, HoverFollowsThePointerThroughNestedViews)
{
    EventLog cLog(*c);
    EventLog panelLog(*panel);
    bool handled = false;
    root->DispatchMouseMove(SNPoint(60, 10), handled);
    EXPECT_EQ(panelLog.Take(), "enter;");
    EXPECT_EQ(cLog.Take(), "move 5,5;enter;");
    root->DispatchMouseMove(SNPoint(80, 10), handled);
    EXPECT_EQ(cLog.Take(), "leave;");
    EXPECT_EQ(panelLog.Take(), "move 30,10;");
    root->DispatchMouseMove(SNPoint(90, 90), handled);
    EXPECT_EQ(panelLog.Take(), "leave;");
    EXPECT_EQ(rootLog.Take(), "move 90,90;");
    // Leaving the root ends the hover chain.
    root->DispatchMouseMove(SNPoint(60, 10), handled);
    cLog.Take();
    panelLog.Take();
    root->DispatchMouseLeave();
    EXPECT_EQ(cLog.Take(), "leave;");
    EXPECT_EQ(panelLog.Take(), "leave;");
}

// A handler that deletes the object it was raised for, and with it the input state that
// pointed at it.
class SelfDeleter : public Subscriber {
public:
    explicit SelfDeleter(UIObject& target) : target_(target)
    {
        target.OnMouseDown.Add(MakeDelegate(this, &SelfDeleter::Down));
    }
    void Down(const UIObject*, const SNPoint&, unsigned, unsigned)
    {
        target_.OnMouseDown.Remove(MakeDelegate(this, &SelfDeleter::Down));
        static_cast<View*>(target_.GetParent())->DeleteChild(&target_);
    }

private:
    UIObject& target_;
};

TEST_F(ViewMouseTest, AChildDeletedByItsOwnHandlerIsLetGo)
{
    SelfDeleter deleter(*c);
    bool handled = false;
    root->DispatchMouseMove(SNPoint(60, 10), handled);
    root->DispatchMouseDown(SNPoint(60, 10), 1, 0, handled);
    EXPECT_EQ(panel->GetFirstChild(), nullptr);
    // The moves and the release find no captured child any more.
    root->DispatchMouseMove(SNPoint(61, 11), handled);
    root->DispatchMouseUp(SNPoint(61, 11), 1, 0, handled);
    root->DispatchMouseLeave();
}

// Deletes the object from its parent at its first move (a tool tip closing itself).
class MoveDeleter : public Subscriber {
public:
    explicit MoveDeleter(UIObject& target) : target_(target)
    {
        target.OnMouseMove.Add(MakeDelegate(this, &MoveDeleter::Move));
    }
    void Move(const UIObject*, const SNPoint&)
    {
        target_.OnMouseMove.Remove(MakeDelegate(this, &MoveDeleter::Move));
        static_cast<View*>(target_.GetParent())->DeleteChild(&target_);
    }

private:
    UIObject& target_;
};

TEST_F(ViewMouseTest, AChildDeletedByItsMoveHandlerIsNotHovered)
{
    const RefPtr<TestObject> keep(a);
    {
        MoveDeleter deleter(*a);
        bool handled = false;
        root->DispatchMouseMove(SNPoint(5, 5), handled);
    }
    EXPECT_EQ(a->GetParent(), nullptr);
    // No enter for an object that left the tree, and no later leave either.
    root->DispatchMouseLeave();
    EXPECT_EQ(aLog.Take(), "move 5,5;");
    // Only the test holds it: the view keeps no input state on it.
    a->AddRef();
    EXPECT_EQ(a->Release(), 1);
    root->AddChild(a); // the root outlives the log of a
}

} // namespace
} // namespace Sarnic
