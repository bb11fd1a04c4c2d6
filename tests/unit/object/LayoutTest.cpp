// The two layouts: anchors (keeping the position of left and top anchored children) and
// the list that stacks children at the full width.
#include <gtest/gtest.h>

#include <climits>

#include "References.h"
#include "ViewTestSupport.h"
#include "object/ListLayout.h"
#include "object/NormalLayout.h"

namespace Sarnic {
namespace {

using namespace Test;

class LayoutTest : public ViewTestBase {};

struct AnchorCase {
    uint8_t anchors;
    SNRect margin;
    SNPoint pos; // before the layout runs
    SNSize size;
    SNRect expected; // in a 100 x 50 view
};

class NormalLayoutTest : public LayoutTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(NormalLayoutTest, PlacesEachChildByItsAnchors)
{
    const AnchorCase& c = GetParam();
    const auto view = AdoptRef(NewView(100, 50));
    TestObject* child = AddNew(*view, TestObject::CreateInstance());
    child->SetRect(SNRect(c.pos.x, c.pos.y, c.pos.x + c.size.cx, c.pos.y + c.size.cy), false);
    child->SetAnchors(c.anchors);
    child->SetMargin(c.margin);
    // SetMargin applied the anchors; put the child back where a script moved it.
    child->SetRect(SNRect(c.pos.x, c.pos.y, c.pos.x + c.size.cx, c.pos.y + c.size.cy), false);
    AdoptRef(NormalLayout::CreateInstance())->Arrange(view.get());
    EXPECT_EQ(child->GetRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, NormalLayoutTest,
    testing::Values(
        // left (and top): the position stays, even when the margins say otherwise
        AnchorCase{3, {10, 10, 0, 0}, {33, 7}, {20, 5}, {33, 7, 53, 12}},
        // left and right: the width fits, never below 0; x stays
        AnchorCase{7, {10, 0, 20, 0}, {4, 0}, {1, 5}, {4, 0, 74, 5}},
        AnchorCase{7, {60, 0, 60, 0}, {4, 0}, {1, 5}, {4, 0, 4, 5}},
        // right only
        AnchorCase{6, {0, 0, 5, 0}, {0, 0}, {20, 5}, {75, 0, 95, 5}},
        // neither: shared in the ratio of the margins, truncated toward zero
        AnchorCase{2, {10, 0, 30, 0}, {0, 0}, {20, 5}, {20, 0, 40, 5}},
        AnchorCase{2, {0, 0, 0, 0}, {0, 0}, {19, 5}, {40, 0, 59, 5}},
        // vertical: bottom only, top and bottom, neither
        AnchorCase{9, {0, 0, 0, 10}, {0, 0}, {5, 20}, {0, 20, 5, 40}},
        AnchorCase{11, {0, 5, 0, 15}, {0, 2}, {5, 1}, {0, 2, 5, 32}},
        AnchorCase{1, {0, 30, 0, 10}, {0, 0}, {5, 20}, {0, 22, 5, 42}},
        // hostile margins do not trap
        AnchorCase{0, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0}, {0, 0}, {0, 0, 0, 0}}));

TEST_F(LayoutTest, TheListStacksChildrenHiddenOnesIncluded)
{
    const auto list = AdoptRef(NewView(100, 300));
    TestObject* heights[3];
    const int32_t h[3] = {20, 0, 30};
    for (int i = 0; i < 3; ++i) {
        heights[i] = AddNew(*list, TestObject::CreateInstance());
        heights[i]->SetRect(SNRect(7, 7, 17, 7 + h[i]), false);
    }
    heights[1]->SetVisible(false);
    list->SetLayout(AdoptRef(ListLayout::CreateInstance()).get());
    EXPECT_EQ(heights[0]->GetRect(), SNRect(0, 0, 100, 20));
    EXPECT_EQ(heights[1]->GetRect(), SNRect(0, 20, 100, 20));
    EXPECT_EQ(heights[2]->GetRect(), SNRect(0, 20, 100, 50));

    // A taller item does not move the ones below until the list is laid out again.
    heights[0]->SetSize(SNSize(100, 25), false);
    EXPECT_EQ(heights[2]->GetRect(), SNRect(0, 20, 100, 50));
    list->Relayout();
    EXPECT_EQ(heights[2]->GetRect(), SNRect(0, 25, 100, 55));
    // A new item is stacked at once.
    const RefPtr<TestObject> added = MakeRef<TestObject>();
    added->SetSize(SNSize(3, 5), false);
    list->AddChild(added.get());
    EXPECT_EQ(added->GetRect(), SNRect(0, 55, 100, 60));
}

TEST_F(LayoutTest, LayoutsIgnoreANullView)
{
    AdoptRef(ListLayout::CreateInstance())->Arrange(nullptr);
    AdoptRef(NormalLayout::CreateInstance())->Arrange(nullptr);
    const auto view = AdoptRef(NewView(1, 1));
    EXPECT_TRUE(view->SetLayout(AdoptRef(ListLayout::CreateInstance()).get()));
    EXPECT_FALSE(view->SetLayout(view->GetLayout()));
    EXPECT_TRUE(view->SetLayout(nullptr));
}

} // namespace
} // namespace Sarnic
