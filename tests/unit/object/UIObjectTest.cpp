#include "object/UIObject.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RefPtr.h"
#include "object/View.h"
#include "References.h"
#include "VisualTestObjects.h"

namespace Sarnic {
namespace {

using Test::EventLog;
using Test::MakeRef;
using Test::TestContainer;
using Test::TestObject;

// Every test also ends with as many live engine objects as it began with (the shared
// main checks it).
class UIObjectTest : public testing::Test {};

// Anchors ---------------------------------------------------------------------------------

struct AnchorCase {
    uint8_t anchors;
    SNRect margin;
    SNSize parent;
    SNSize size; // before the anchors apply
    SNRect expected;
};

class AnchorTest : public UIObjectTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheChildInItsParent)
{
    const AnchorCase& c = GetParam();
    auto parent = AdoptRef(TestContainer::CreateInstance());
    parent->SetSize(c.parent, false);
    const RefPtr<TestObject> child = MakeRef<TestObject>();
    child->SetSize(c.size, false);
    child->SetAnchors(c.anchors);  // no parent yet: nothing is recomputed
    child->SetMargin(c.margin);    // no parent yet: nothing is placed
    EXPECT_EQ(child->GetRect(), SNRect(0, 0, c.size.cx, c.size.cy));
    parent->Append(child.get());
    EXPECT_EQ(child->GetRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    testing::Values(
        // left and right (with top): the width follows the parent, never below 0
        AnchorCase{7, {10, 0, 20, 0}, {100, 50}, {1, 1}, {10, 0, 80, 1}},
        AnchorCase{7, {10, 0, 20, 0}, {25, 50}, {1, 1}, {10, 0, 10, 1}},
        // right only, left only
        AnchorCase{6, {0, 0, 5, 0}, {100, 50}, {20, 1}, {75, 0, 95, 1}},
        AnchorCase{3, {7, 0, 99, 0}, {100, 50}, {20, 1}, {7, 0, 27, 1}},
        // neither: the free space shared in the ratio of the margins, truncated toward 0
        AnchorCase{2, {10, 0, 30, 0}, {100, 50}, {20, 1}, {20, 0, 40, 1}},
        AnchorCase{2, {0, 0, 0, 0}, {100, 50}, {20, 1}, {40, 0, 60, 1}},
        AnchorCase{2, {0, 0, 0, 0}, {19, 50}, {20, 1}, {0, 0, 20, 1}},
        AnchorCase{2, {-1, 0, 2, 0}, {100, 50}, {99, 1}, {0, 0, 99, 1}},
        AnchorCase{2, {-10, 0, 30, 0}, {100, 50}, {20, 1}, {-20, 0, 0, 1}},
        // the product is 32-bit: 100000 * 100000 wraps to 1410065408
        AnchorCase{2, {100000, 0, 0, 0}, {100000, 50}, {0, 1}, {14100, 0, 14100, 1}},
        // hostile margins: the sum of their sizes wraps to -1; nothing traps
        AnchorCase{2, {INT_MIN, 0, INT_MAX, 0}, {10, 50}, {0, 1}, {0, 0, 0, 1}},
        // vertical: top and bottom, bottom only, neither
        AnchorCase{11, {0, 5, 0, 15}, {10, 100}, {1, 1}, {0, 5, 1, 85}},
        AnchorCase{9, {0, 0, 0, 10}, {10, 100}, {1, 30}, {0, 60, 1, 90}},
        AnchorCase{1, {0, 30, 0, 10}, {10, 100}, {1, 20}, {0, 60, 1, 80}},
        // the default anchors (left, top) take both near margins
        AnchorCase{3, {4, 6, 50, 50}, {100, 100}, {10, 10}, {4, 6, 14, 16}}));

TEST_F(UIObjectTest, MarginsFollowPositionSizeAndParent)
{
    auto parent = AdoptRef(TestContainer::CreateInstance());
    parent->SetSize({100, 200}, false);
    const RefPtr<TestObject> child = MakeRef<TestObject>();
    child->RecomputeMargin(); // no parent: nothing happens
    EXPECT_EQ(child->GetMargin(), SNRect());
    parent->Append(child.get());
    child->SetRect({10, 20, 40, 60}, true);
    EXPECT_EQ(child->GetMargin(), SNRect(10, 20, 60, 140));
    child->SetPos({0, 0}, false);
    EXPECT_EQ(child->GetMargin(), SNRect(10, 20, 60, 140));
    child->SetAnchors(ANCHOR_RIGHT | ANCHOR_BOTTOM);
    EXPECT_EQ(child->GetMargin(), SNRect(0, 0, 70, 160));
    child->SetSize({50, 50}, true);
    EXPECT_EQ(child->GetMargin(), SNRect(0, 0, 50, 150));
}

// Notifications -----------------------------------------------------------------------------

struct ChangeCase {
    const char* name;
    std::function<void(UIObject&)> change;
    const char* expected; // the events of the object, in order
};

class ChangeTest : public UIObjectTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTest, NotifiesOnlyRealChangesInOrder)
{
    auto parent = AdoptRef(TestContainer::CreateInstance());
    parent->SetSize({100, 100}, false);
    const RefPtr<TestObject> object = MakeRef<TestObject>();
    object->SetRect({10, 10, 30, 30}, false);
    parent->Append(object.get());
    object->SetRect({10, 10, 30, 30}, false); // margins disagree with the position now
    {
        EventLog log(*object);
        GetParam().change(*object);
        EXPECT_EQ(log.Take(), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTest,
    testing::Values(
        ChangeCase{"RectBoth", [](UIObject& o) { o.SetRect({0, 0, 5, 5}, false); },
                   "size 20,20>5,5;pos 10,10>0,0;"},
        ChangeCase{"RectSame", [](UIObject& o) { o.SetRect({10, 10, 30, 30}, true); }, ""},
        ChangeCase{"RectPosOnly", [](UIObject& o) { o.SetRect({0, 0, 20, 20}, false); },
                   "pos 10,10>0,0;"},
        ChangeCase{"SizeSame", [](UIObject& o) { o.SetSize({20, 20}, true); }, ""},
        ChangeCase{"Pos", [](UIObject& o) { o.SetPos({1, 2}, false); }, "pos 10,10>1,2;"},
        // unchanged margins do nothing, although position and size disagree with them
        ChangeCase{"MarginSame", [](UIObject& o) { o.SetMargin({0, 0, 0, 0}); }, ""},
        ChangeCase{"MarginMoves", [](UIObject& o) { o.SetMargin({5, 6, 0, 0}); },
                   "pos 10,10>5,6;"},
        ChangeCase{"MarginSizeThenPos",
                   [](UIObject& o) {
                       o.SetAnchors(ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_TOP);
                       o.SetMargin({1, 2, 3, 0});
                   },
                   "size 20,20>96,20;pos 10,10>1,2;"},
        ChangeCase{"Update", [](UIObject& o) { o.Update(); }, "inv 0,0,20,20;"},
        ChangeCase{"Visible", [](UIObject& o) { o.SetVisible(false); o.SetVisible(false); },
                   "inv 0,0,20,20;"},
        ChangeCase{"Enable", [](UIObject& o) { o.SetEnable(false); o.SetEnable(false); },
                   "inv 0,0,20,20;"},
        ChangeCase{"Blend", [](UIObject& o) { o.SetBlendValue(128); o.SetBlendValue(128); },
                   "inv 0,0,20,20;"},
        ChangeCase{"Selected", [](UIObject& o) { o.SetSelected(true); o.SetSelected(true); },
                   "inv 0,0,20,20;"},
        ChangeCase{"SameFlags",
                   [](UIObject& o) {
                       o.SetVisible(true);
                       o.SetEnable(true);
                       o.SetBlendValue(255);
                       o.SetSelected(false);
                   },
                   ""},
        ChangeCase{"Transparent", [](UIObject& o) { o.SetTransparent(true); }, ""},
        ChangeCase{"Custom", [](UIObject& o) { o.RaiseCustomEvent("OnSelect", SNData(3)); },
                   "event OnSelect 3;"}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(UIObjectTest, ChangesTravelUpToTheRootInRootCoordinates)
{
    auto root = AdoptRef(TestContainer::CreateInstance());
    root->SetSize({100, 100}, false);
    const RefPtr<TestContainer> middle = MakeRef<TestContainer>();
    middle->SetRect({10, 10, 60, 60}, false);
    root->Append(middle.get());
    middle->SetRect({10, 10, 60, 60}, true);
    const RefPtr<TestObject> leaf = MakeRef<TestObject>();
    leaf->SetSize({10, 10}, false);
    middle->Append(leaf.get());
    leaf->SetPos({5, 5}, true);
    {
        EventLog rootLog(*root);
        leaf->Update();
        EXPECT_EQ(rootLog.Take(), "inv 15,15,25,25;");
        leaf->SetPos({45, 45}, true); // half outside the middle view: clipped there
        EXPECT_EQ(rootLog.Take(), "inv 15,15,60,60;");
        leaf->SetSize({1, 1}, false);
        EXPECT_EQ(rootLog.Take(), "inv 55,55,60,60;");
        // an object without a parent keeps its changes to itself
        const RefPtr<TestObject> lone = MakeRef<TestObject>();
        lone->SetSize({3, 3}, false);
        lone->Update();
        EXPECT_EQ(rootLog.Take(), "");
    }
}

// Tree --------------------------------------------------------------------------------------

TEST_F(UIObjectTest, TreeQueriesWalkTheAncestors)
{
    auto root = AdoptRef(TestContainer::CreateInstance());
    const RefPtr<TestContainer> a = MakeRef<TestContainer>();
    const RefPtr<TestObject> a1 = MakeRef<TestObject>();
    const RefPtr<TestObject> a2 = MakeRef<TestObject>();
    const RefPtr<TestObject> b = MakeRef<TestObject>();
    root->SetPos({1000, 1000}, false); // the root's own position is not part of root rects
    root->Append(a.get());
    a->Append(a1.get());
    a->Append(a2.get());
    root->Append(b.get());
    a->SetPos({10, 20}, false);
    a2->SetRect({1, 2, 4, 6}, false);

    EXPECT_EQ(a2->GetRootRect(), SNRect(11, 22, 14, 26));
    EXPECT_EQ(a2->GetRect(), SNRect(1, 2, 4, 6));
    EXPECT_EQ(root->GetRootRect(), SNRect(0, 0, 0, 0));

    // pre-order: root, a, a1, a2, b, then nothing
    EXPECT_EQ(root->GetNextObject(), a.get());
    EXPECT_EQ(a->GetNextObject(), a1.get());
    EXPECT_EQ(a1->GetNextObject(), a2.get());
    EXPECT_EQ(a2->GetNextObject(), b.get());
    EXPECT_EQ(b->GetNextObject(), nullptr);

    EXPECT_EQ(a2->GetParent(), a.get());
    EXPECT_EQ(a2->GetRoot(), root.get());
    EXPECT_EQ(root->GetRoot(), root.get());
    EXPECT_EQ(MakeRef<TestObject>()->GetRoot(), nullptr); // its topmost ancestor (itself) is not a view

    EXPECT_TRUE(a2->IsVisibleInTree());
    EXPECT_TRUE(a2->IsEnabledInTree());
    a->SetVisible(false);
    a->SetEnable(false);
    EXPECT_FALSE(a2->IsVisibleInTree());
    EXPECT_FALSE(a2->IsEnabledInTree());
    EXPECT_TRUE(b->IsVisibleInTree());
    EXPECT_TRUE(b->IsEnabledInTree());
    EXPECT_TRUE(a2->HitTest({1, 2})); // its own flag only
    a2->SetVisible(false);
    EXPECT_FALSE(a2->HitTest({1, 2}));
}

// The reference: the walk to the root that IsEnabledInTree remembers the answer of.
bool EnabledByWalk(const UIObject& object)
{
    for (const UIObject* o = &object; o; o = o->GetParent())
        if (!o->GetEnable())
            return false;
    return true;
}

// Seeded random trees of views under random changes of enable flags and parents; after
// each change every view is asked, in a random order so that answers are found top-down,
// bottom-up and from the middle.
TEST_F(UIObjectTest, EnabledInTreeFollowsEveryChangeOfFlagsAndParents)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](size_t count) { return size_t(random() % count); };
        std::vector<RefPtr<View>> views;
        views.push_back(AdoptRef(View::CreateInstance()));
        for (int i = 1; i < 40; ++i) {
            views.push_back(AdoptRef(View::CreateInstance()));
            views[pick(views.size() - 1)]->AddChild(views.back().get());
        }
        std::vector<size_t> order(views.size());
        for (int change = 0; change < 300; ++change) {
            View& view = *views[pick(views.size())];
            switch (pick(3)) {
            case 0:
                view.SetEnable(!view.GetEnable());
                break;
            case 1: {
                // Under another view; one of its own subtree refuses it, which leaves it out
                // of the tree.
                if (View* old = AsView(view.GetParent()))
                    old->DeleteChild(&view);
                views[pick(views.size())]->AddChild(&view);
                break;
            }
            default:
                view.SetEnable(pick(4) != 0);
                break;
            }
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            for (size_t i : order)
                ASSERT_EQ(views[i]->IsEnabledInTree(), EnabledByWalk(*views[i])) << change;
        }
    }
}

TEST_F(UIObjectTest, HitTestCoversTheRectangleInParentCoordinates)
{
    auto o = AdoptRef(TestObject::CreateInstance());
    o->SetRect({10, 10, 20, 20}, false);
    EXPECT_TRUE(o->HitTest({10, 10}));
    EXPECT_TRUE(o->HitTest({19, 19}));
    EXPECT_FALSE(o->HitTest({20, 15}));
    EXPECT_FALSE(o->HitTest({5, 5}));
}

// Mouse dispatch ------------------------------------------------------------------------------

struct DispatchCase {
    bool parentEnabled;
    bool enabled;
    bool transparent;
    bool hookTakes;
    // expected
    bool hookRuns;
    bool eventRaised;
    bool handled; // preset to false before the dispatch
};

class DispatchTest : public UIObjectTest, public testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, ButtonAndMoveDispatchersFollowEnableAndTransparent)
{
    const DispatchCase& c = GetParam();
    using Dispatch = std::function<void(UIObject&, bool&)>;
    const Dispatch dispatchers[] = {
        [](UIObject& o, bool& h) { o.DispatchClick({1, 2}, 1, h); },
        [](UIObject& o, bool& h) { o.DispatchDblClick({1, 2}, 2, h); },
        [](UIObject& o, bool& h) { o.DispatchMouseDown({1, 2}, 1, 8, h); },
        [](UIObject& o, bool& h) { o.DispatchMouseUp({1, 2}, 2, 4, h); },
        [](UIObject& o, bool& h) { o.DispatchMouseMove({1, 2}, h); },
    };
    const char* events[] = {"click 1;", "dblclick 2;", "down 1,2 1 8;", "up 1,2 2 4;",
                            "move 1,2;"};
    auto parent = AdoptRef(TestContainer::CreateInstance());
    const RefPtr<TestObject> object = MakeRef<TestObject>();
    parent->Append(object.get());
    parent->SetEnable(c.parentEnabled);
    object->SetEnable(c.enabled);
    object->SetTransparent(c.transparent);
    object->takeInput = c.hookTakes;
    {
        EventLog log(*object);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(events[i]);
            object->inputHooks = 0;
            bool handled = false;
            dispatchers[i](*object, handled);
            EXPECT_EQ(object->inputHooks, c.hookRuns ? 1 : 0);
            EXPECT_EQ(log.Take(), c.eventRaised ? events[i] : "");
            EXPECT_EQ(handled, c.handled);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, DispatchTest,
    testing::Values(
        // plain object: hook, then its event; handled
        DispatchCase{true, true, false, false, true, true, true},
        // transparent: the hook runs, no event, handled false so the parent takes it
        DispatchCase{true, true, true, false, true, false, false},
        // a hook that passed the input on: no event of its own, handled as the hook set it
        DispatchCase{true, true, false, true, true, false, true},
        DispatchCase{true, true, true, true, true, false, true},
        // disabled itself or through the parent: nothing at all, handled untouched
        DispatchCase{true, false, false, false, false, false, false},
        DispatchCase{false, true, false, false, false, false, false},
        DispatchCase{false, true, true, true, false, false, false}));

struct NotifyCase {
    bool parentEnabled;
    bool transparent;
    bool eventsRaised;
};

class NotifyDispatchTest : public UIObjectTest, public testing::WithParamInterface<NotifyCase> {};

TEST_P(NotifyDispatchTest, HoverEnterLeaveHooksAlwaysRunEventsOnlyWhenEnabledAndOpaque)
{
    const NotifyCase& c = GetParam();
    auto parent = AdoptRef(TestContainer::CreateInstance());
    const RefPtr<TestObject> object = MakeRef<TestObject>();
    parent->Append(object.get());
    parent->SetEnable(c.parentEnabled);
    object->SetTransparent(c.transparent);
    {
        EventLog log(*object);
        object->DispatchMouseEnter();
        object->DispatchMouseHover();
        object->DispatchMouseLeave();
        EXPECT_EQ(object->notifyHooks, 3);
        EXPECT_EQ(log.Take(), c.eventsRaised ? "enter;hover;leave;" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Notify, NotifyDispatchTest,
                         testing::Values(NotifyCase{true, false, true},
                                         NotifyCase{true, true, false},
                                         NotifyCase{false, false, false}));

// Values ------------------------------------------------------------------------------------

TEST_F(UIObjectTest, WithoutScriptHandlersValuesPassUnchanged)
{
    auto o = AdoptRef(TestObject::CreateInstance());
    o->SetValue(SNData("x"));
    SNData out;
    o->GetValue(out);
    EXPECT_EQ(out.ToString(), "x");
    EXPECT_EQ(o->PeekBinder(), nullptr); // asking for handlers made no binder
}

} // namespace
} // namespace Sarnic
