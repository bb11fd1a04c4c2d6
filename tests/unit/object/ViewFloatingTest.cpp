// Floating views: kept in the root's floating list, hit first, and repainted in root
// coordinates, whatever their parents' bounds.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace Sarnic {
namespace {

using namespace Test;

class ViewFloatingTest : public ViewTestBase {
protected:
    // root 200 x 200 > panel (10, 10) 50 x 50 > holder (5, 5) 20 x 20 > tip (2, 2) 100 x 10,
    // floating, so at (17, 17) in the root; a later sibling "cover" spans the whole root.
    ViewFloatingTest()
    {
        panel = AddNew(*root, NewView(50, 50, 10, 10));
        holder = AddNew(*panel, NewView(20, 20, 5, 5));
        tip = AddNew(*holder, NewView(100, 10, 2, 2));
        tip->SetID("tip");
        tip->SetFloating(true);
        cover = AddNew(*root, NewView(200, 200));
        cover->SetID("cover");
        log.Take();
    }

    const RefPtr<View> root = AdoptRef(NewView(200, 200));
    View* panel;
    View* holder;
    View* tip;
    View* cover;
    EventLog log{*root};
};

TEST_F(ViewFloatingTest, IsHitBeforeAnythingElseAtItsRootPlace)
{
    ASSERT_EQ(root->GetFloatingList().size(), 1u);
    EXPECT_EQ(root->ChildFromPoint(SNPoint(100, 20)), tip) << "beyond its parents' bounds";
    EXPECT_EQ(root->DeepHitTest(SNPoint(100, 20)), tip);
    EXPECT_EQ(root->ConvertPointToChild(SNPoint(100, 20), tip), SNPoint(83, 3));
    EXPECT_EQ(root->ChildFromPoint(SNPoint(100, 40)), cover);
    // Its parent does not find it.
    EXPECT_FALSE(tip->HitTest(SNPoint(3, 3)));
    EXPECT_EQ(holder->ChildFromPoint(SNPoint(3, 3)), nullptr);

    holder->SetVisible(false);
    EXPECT_EQ(root->ChildFromPoint(SNPoint(100, 20)), cover);
}

TEST_F(ViewFloatingTest, ItsChangesRepaintTheRootWithoutItsParentsCut)
{
    tip->Update();
    EXPECT_EQ(log.Take(), "inv 17,17,117,27;");
    tip->SetPos(SNPoint(12, 2), false);
    EXPECT_EQ(log.Take(), "inv 17,17,127,27;");
    tip->SetSize(SNSize(100, 20), false);
    EXPECT_EQ(log.Take(), "inv 27,17,127,37;");
}

TEST_F(ViewFloatingTest, MovingAParentRepaintsTheFloatingViewsItCarries)
{
    panel->SetPos(SNPoint(20, 10), false);
    // The panel's own old and new area, then the tip's old and new area.
    EXPECT_EQ(log.Take(), "inv 10,10,70,60;inv 17,17,127,27;");
}

TEST_F(ViewFloatingTest, ShowingAParentRepaintsItsFloatingViews)
{
    holder->Update();
    EXPECT_EQ(log.Take(), "inv 15,15,35,35;inv 17,17,117,27;");
}

TEST_F(ViewFloatingTest, TheListFollowsTheTree)
{
    View* second = AddNew(*panel, NewView(5, 5));
    second->SetFloating(true);
    View* third = NewView(5, 5);
    third->SetFloating(true);
    const RefPtr<View> branch = AdoptRef(NewView(10, 10));
    AddNew(*branch, third);
    root->AddChild(branch.get());
    // Document order: tip (inside holder, before second), second, then the new branch.
    ASSERT_EQ(root->GetFloatingList().size(), 3u);
    EXPECT_EQ(root->GetFloatingList()[0], tip);
    EXPECT_EQ(root->GetFloatingList()[1], second);
    EXPECT_EQ(root->GetFloatingList()[2], third);
    EXPECT_TRUE(branch->GetFloatingList().empty());

    // A removed tree takes its floating views along and draws them itself.
    const RefPtr<View> kept(panel);
    root->DeleteChild(panel);
    ASSERT_EQ(root->GetFloatingList().size(), 1u);
    EXPECT_EQ(root->GetFloatingList()[0], third);
    EXPECT_EQ(panel->GetFloatingList().size(), 2u);

    third->SetFloating(false);
    EXPECT_TRUE(root->GetFloatingList().empty());
}

TEST_F(ViewFloatingTest, AFloatingAreaThatWasShownIsRepaintedWhenItsTreeGoes)
{
    const RefPtr<View> kept(panel);
    root->DeleteChild(panel);
    // The union of the tip's area and the panel's area, in root coordinates.
    EXPECT_EQ(log.Take(), "inv 10,10,117,60;");
}

} // namespace
} // namespace Sarnic
