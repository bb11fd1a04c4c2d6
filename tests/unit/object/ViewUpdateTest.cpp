// How the changes of children become invalidations of the root, and how a locked view
// batches them.
#include <gtest/gtest.h>

#include "References.h"
#include "ViewTestAccess.h"
#include "ViewTestSupport.h"

namespace Sarnic {
namespace {

using namespace Test;

class ViewUpdateTest : public ViewTestBase {
protected:
    // root 100 x 100 > panel at (10, 20), 50 x 50 > child at (5, 5), 10 x 10
    ViewUpdateTest()
    {
        panel = AddNew(*root, NewView(50, 50, 10, 20));
        child = AddNew(*panel, TestObject::CreateInstance());
        child->SetSize(SNSize(10, 10), false);
        child->SetMargin(SNRect(5, 5, 0, 0));
        log.Take();
    }

    const RefPtr<View> root = AdoptRef(NewView(100, 100));
    View* panel;
    TestObject* child;
    EventLog log{*root};
};

struct ChangeCase {
    const char* name;
    void (*change)(UIObject& child);
    const char* invalidated; // at the root
};

class ChildChangeTest : public ViewUpdateTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChildChangeTest, ReachesTheRootInRootCoordinates)
{
    GetParam().change(*child);
    EXPECT_EQ(log.Take(), GetParam().invalidated);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChildChangeTest,
    testing::Values(
        ChangeCase{"Update", [](UIObject& c) { c.Update(); }, "inv 15,25,25,35;"},
        // The part outside the panel is cut away at each level.
        ChangeCase{"InvalidateBeyondTheParent",
                   [](UIObject& c) { c.Invalidate(SNRect(40, 40, 60, 60)); }, "inv 55,65,60,70;"},
        ChangeCase{"Move", [](UIObject& c) { c.SetPos(SNPoint(20, 5), false); },
                   "inv 15,25,40,35;"},
        ChangeCase{"Resize", [](UIObject& c) { c.SetSize(SNSize(20, 2), false); },
                   "inv 15,25,35,35;"},
        ChangeCase{"Hide", [](UIObject& c) { c.SetVisible(false); }, "inv 15,25,25,35;"},
        // Transparency changes where input goes, not the picture.
        ChangeCase{"Transparent", [](UIObject& c) { c.SetTransparent(true); }, ""}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(ViewUpdateTest, NestedLocksInvalidateTheUnionOnceAtTheOutermostUnlock)
{
    TestObject* other = AddNew(*panel, TestObject::CreateInstance());
    other->SetSize(SNSize(4, 4), false);
    other->SetMargin(SNRect(30, 30, 0, 0));
    log.Take();

    panel->LockUpdate();
    panel->LockUpdate();
    child->Update();
    other->Update();
    panel->UnlockUpdate(true);
    EXPECT_EQ(log.Take(), "");
    panel->UnlockUpdate(true);
    EXPECT_EQ(log.Take(), "inv 15,25,44,54;");
    EXPECT_FALSE(ViewTestAccess::IsUpdateLocked(*panel));
}

TEST_F(ViewUpdateTest, UnlockWithoutFlushDropsTheArea)
{
    panel->LockUpdate();
    child->Update();
    panel->UnlockUpdate(false);
    EXPECT_EQ(log.Take(), "");
    // The next lock starts empty.
    panel->LockUpdate();
    panel->UnlockUpdate(true);
    EXPECT_EQ(log.Take(), "");
}

TEST_F(ViewUpdateTest, AnUnlockWithoutLockLeavesLockingIntact)
{
    panel->UnlockUpdate(true);
    panel->UnlockUpdate(true);
    panel->LockUpdate();
    child->Update();
    EXPECT_EQ(log.Take(), "") << "still batching";
    panel->UnlockUpdate(true);
    EXPECT_EQ(log.Take(), "inv 15,25,25,35;");
}

TEST_F(ViewUpdateTest, AddingAndDeletingRepaintTheChildArea)
{
    const RefPtr<TestObject> added = MakeRef<TestObject>();
    added->SetSize(SNSize(8, 8), false);
    added->SetMargin(SNRect(1, 2, 0, 0));
    panel->AddChild(added.get());
    EXPECT_EQ(log.Take(), "inv 11,22,19,30;");
    panel->DeleteChild(added.get());
    EXPECT_EQ(log.Take(), "inv 11,22,19,30;");
}

TEST_F(ViewUpdateTest, AViewResizedRepaintsItsMovedChildrenAsOneArea)
{
    child->SetAnchors(ANCHOR_RIGHT | ANCHOR_BOTTOM);
    log.Take();
    panel->SetSize(SNSize(60, 60), false);
    // The child keeps its distance to the right and bottom edges: it moved from (5, 5) to
    // (15, 15) inside the panel. One batched area, then the panel's own resize.
    EXPECT_EQ(log.Take(), "inv 15,25,35,45;inv 10,20,70,80;");
    EXPECT_EQ(child->GetRect(), SNRect(15, 15, 25, 25));
}

} // namespace
} // namespace Sarnic
