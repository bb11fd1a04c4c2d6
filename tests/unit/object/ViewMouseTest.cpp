// Hit testing and mouse routing: the topmost child under the point takes the input, the
// pressed child is captured until the release, and the child under the pointer gets its
// enter and leave.
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "References.h"
#include "ViewTestSupport.h"
#include "core/RefPtr.h"
#include "object/HoverTracker.h"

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
    EXPECT_EQ(References(*a), 1);
    root->AddChild(a); // the root outlives the log of a
}

// Holds the only reference to a root and lets go of it in a handler of its child, in the
// middle of a dispatch that the test starts at the root, as a window's owner does that
// closes the window from a handler.
class RootDropper : public Subscriber {
public:
    enum class At { CHILD_MOVE, CHILD_LEAVE };

    RootDropper(RefPtr<View> root, UIObject& child, At at) : root_(std::move(root))
    {
        if (at == At::CHILD_MOVE)
            child.OnMouseMove.Add(MakeDelegate(this, &RootDropper::DropAtMove));
        else
            child.OnMouseLeave.Add(MakeDelegate(this, &RootDropper::DropAtLeave));
        root_->OnMouseMove.Add(MakeDelegate(this, &RootDropper::RootMoved));
    }

    std::string rootLog;

private:
    void DropAtMove(const UIObject*, const SNPoint&) { root_ = nullptr; }
    void DropAtLeave(const Object*) { root_ = nullptr; }
    void RootMoved(const UIObject*, const SNPoint&) { rootLog += "move;"; }

    RefPtr<View> root_;
};

struct DropCase {
    const char* name;
    RootDropper::At at;
    std::function<void(View&)> before; // with the test's reference still in place
    std::function<void(View&)> dispatch;
    const char* childLog;
    const char* rootLog;
};

class RootDroppedTest : public testing::TestWithParam<DropCase> {};

// The dispatch goes on as it would have (the view routes, tracks the hover and raises its
// own event), and the root goes when the dispatch ends. Without the dispatch's own hold the
// view's routing runs on a destroyed object (ASan).
TEST_P(RootDroppedTest, TheDispatchHoldsTheRootUntilItEnds)
{
    const DropCase& c = GetParam();
    RefPtr<View> root = AdoptRef(NewView(100, 100));
    View& view = *root;
    const RefPtr<TestObject> child = AdoptRef(TestObject::CreateInstance());
    root->AddChild(child.get());
    child->SetRect(SNRect(10, 10, 50, 50), true);
    EventLog childLog(*child);
    c.before(view);
    childLog.Take();
    RootDropper dropper(std::move(root), *child, c.at);
    c.dispatch(view);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(childLog.Take(), c.childLog);
    EXPECT_EQ(dropper.rootLog, c.rootLog);
    HoverTracker::Instance().Release(child.get());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, RootDroppedTest,
    testing::Values(
        DropCase{"CapturedChildMoves", RootDropper::At::CHILD_MOVE,
                 [](View& root) {
                     bool handled = false;
                     root.DispatchMouseDown(SNPoint(20, 20), 1, 0, handled);
                 },
                 [](View& root) {
                     bool handled = false;
                     root.DispatchMouseMove(SNPoint(21, 21), handled);
                 },
                 "move 11,11;enter;", "move;"},
        DropCase{"HoveredChildLeftByAMove", RootDropper::At::CHILD_LEAVE,
                 [](View& root) {
                     bool handled = false;
                     root.DispatchMouseMove(SNPoint(20, 20), handled);
                 },
                 [](View& root) {
                     bool handled = false;
                     root.DispatchMouseMove(SNPoint(80, 80), handled);
                 },
                 "leave;", "move;"},
        DropCase{"HoveredChildLeftBeforeTheRelease", RootDropper::At::CHILD_LEAVE,
                 [](View& root) {
                     bool handled = false;
                     root.DispatchMouseMove(SNPoint(20, 20), handled);
                     root.DispatchMouseDown(SNPoint(20, 20), 1, 0, handled);
                 },
                 [](View& root) {
                     bool handled = false;
                     root.DispatchMouseUp(SNPoint(20, 20), 1, 0, handled);
                 },
                 "leave;up 10,10 1 0;", ""}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

} // namespace
} // namespace Sarnic
