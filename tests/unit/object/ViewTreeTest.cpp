// The view as a container: its children, the parts it holds, and values to and from its
// children.
#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "References.h"
#include "ViewTestSupport.h"
#include "object/ListLayout.h"

namespace Sarnic {
namespace {

using namespace Test;

class ViewTreeTest : public ViewTestBase {};

TEST_F(ViewTreeTest, ChildrenKeepTheirOrderAndAreFoundById)
{
    const auto root = AdoptRef(NewView(100, 100));
    // The raw pointers in these tests do not own: the parent's reference keeps each child alive,
    // so a pointer is good only as long as its parent holds the child.
    View* a = AddNew(*root, NewView(10, 10));
    TestObject* b = AddNew(*root, TestObject::CreateInstance());
    View* c = AddNew(*root, NewView(10, 10));
    a->SetID("a");
    b->SetID("b");
    // The id of b on purpose, so that the lookups below have two candidates: a TestObject first
    // and a view after it.
    c->SetID("b");

    EXPECT_EQ(root->GetFirstChild(), a);
    EXPECT_EQ(root->GetLastChild(), c);
    EXPECT_EQ(root->GetNextChild(a), b);
    EXPECT_EQ(root->GetNextChild(c), nullptr);
    EXPECT_EQ(a->GetParent(), root.get());
    // The first child with the id; GetChildView looks at views only.
    EXPECT_EQ(root->GetChild("b"), b);
    // The same id as above gives another answer, because b is no view and is passed over.
    EXPECT_EQ(root->GetChildView("b"), c);
    // Ids are compared with their case.
    EXPECT_EQ(root->GetChild("B"), nullptr);
    EXPECT_EQ(root->GetChild(nullptr), nullptr);
    // Not a child: no next child, even though it has a sibling elsewhere.
    const auto other = AdoptRef(NewView(1, 1));
    View* stranger = AddNew(*other, NewView(1, 1));
    AddNew(*other, NewView(1, 1));
    EXPECT_EQ(root->GetNextChild(stranger), nullptr);
    // For a view with children, the next object is its first child.
    EXPECT_EQ(root->GetNextObject(), a);
}

// Each refusal must leave the links as they were, which the last three checks confirm on the one
// child that was properly added.
TEST_F(ViewTreeTest, AddChildRefusesWhatWouldBreakTheTree)
{
    const auto root = AdoptRef(NewView(10, 10));
    View* child = AddNew(*root, NewView(5, 5));
    const auto other = AdoptRef(NewView(10, 10));

    EXPECT_FALSE(root->AddChild(nullptr));
    EXPECT_FALSE(other->AddChild(child)) << "it has a parent";
    EXPECT_FALSE(root->AddChild(root.get())) << "itself";
    // Accepting this would close a ring of parents, and any walk up or down the tree would never
    // end.
    EXPECT_FALSE(child->AddChild(root.get())) << "its own ancestor";
    EXPECT_FALSE(other->DeleteChild(child)) << "not its child";
    EXPECT_FALSE(root->DeleteChild(nullptr));
    EXPECT_EQ(child->GetParent(), root.get());
    EXPECT_EQ(root->GetFirstChild(), child);
    EXPECT_EQ(root->GetLastChild(), child);
}

TEST_F(ViewTreeTest, TreesDeeperThanTheLimitAreRefused)
{
    DebugCapture capture;
    // A chain built from the bottom up, as a script would build it.
    RefPtr<View> chain = AdoptRef(NewView(1, 1));
    for (int depth = 1; depth < View::kMaxTreeDepth; ++depth) {
        RefPtr<View> parent = AdoptRef(NewView(1, 1));
        ASSERT_TRUE(parent->AddChild(chain.get()));
        chain = std::move(parent);
    }
    const auto one = AdoptRef(NewView(1, 1));
    EXPECT_FALSE(one->AddChild(chain.get()));
    EXPECT_EQ(capture.Messages().size(), 1u);
    // The deepest view takes no further view, but a plain object is no level of its own.
    View* deepest = chain.get();
    while (View* next = AsView(deepest->GetFirstChild()))
        deepest = next;
    const auto leaf = AdoptRef(NewView(1, 1));
    EXPECT_FALSE(deepest->AddChild(leaf.get()));
    EXPECT_TRUE(deepest->AddChild(AdoptRef(TestObject::CreateInstance()).get()));
}

// The children go in the order middle, last, only one left, so that each way of unlinking is met:
// with neighbours on both sides, at the end of the list, and down to an empty list.
TEST_F(ViewTreeTest, DeleteChildReleasesAndKeepsTheListConsistent)
{
    const auto root = AdoptRef(NewView(10, 10));
    View* a = AddNew(*root, NewView(1, 1));
    View* b = AddNew(*root, NewView(1, 1));
    View* c = AddNew(*root, NewView(1, 1));
    // Counted when all four views exist, so that the loss of a single one shows as live - 1.
    const int32_t live = Object::LiveCount();

    // The parent held the last reference to b, so this destroys it; b must not be used from here
    // on.
    EXPECT_TRUE(root->DeleteChild(b));
    EXPECT_EQ(Object::LiveCount(), live - 1);
    // The gap has to be closed in both directions: a leads to c, and c leads back to a.
    EXPECT_EQ(root->GetNextChild(a), c);
    EXPECT_EQ(c->GetPrevSibling(), a);
    EXPECT_TRUE(root->DeleteChild(c));
    EXPECT_EQ(root->GetLastChild(), a);
    EXPECT_TRUE(root->DeleteChild(a));
    EXPECT_EQ(root->GetFirstChild(), nullptr);
    EXPECT_EQ(root->GetLastChild(), nullptr);
}

TEST_F(ViewTreeTest, ChildrenFollowTheirAnchorsUnlessTheViewHasALayout)
{
    const auto plain = AdoptRef(NewView(100, 50));
    TestObject* anchored = AddNew(*plain, TestObject::CreateInstance());
    anchored->SetSize(SNSize(10, 10), false);
    anchored->SetAnchors(ANCHOR_RIGHT | ANCHOR_TOP);
    anchored->SetMargin(SNRect(0, 5, 7, 0));
    EXPECT_EQ(anchored->GetRect(), SNRect(83, 5, 93, 15));

    const auto list = AdoptRef(NewView(100, 50));
    list->SetLayout(AdoptRef(ListLayout::CreateInstance()).get());
    const RefPtr<TestObject> first = MakeRef<TestObject>();
    first->SetSize(SNSize(10, 20), false);
    first->SetMargin(SNRect(30, 30, 0, 0));
    list->AddChild(first.get());
    // The layout placed it; its margins were not applied.
    EXPECT_EQ(first->GetRect(), SNRect(0, 0, 100, 20));
}

TEST_F(ViewTreeTest, ALinkedViewLaysItselfOut)
{
    const auto root = AdoptRef(NewView(200, 100));
    const RefPtr<View> panel = MakeRef<View>();
    panel->SetAnchors(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM);
    panel->SetMargin(SNRect(10, 10, 10, 10));
    TestObject* corner = AddNew(*panel, TestObject::CreateInstance());
    corner->SetSize(SNSize(5, 5), false);
    corner->SetAnchors(ANCHOR_RIGHT | ANCHOR_BOTTOM);
    corner->SetMargin(SNRect(0, 0, 0, 0));
    root->AddChild(panel.get());
    EXPECT_EQ(panel->GetRect(), SNRect(10, 10, 190, 90));
    EXPECT_EQ(corner->GetRect(), SNRect(175, 75, 180, 80));
    // Its own size change lays it out again.
    root->SetSize(SNSize(100, 50), false);
    panel->SetRect(SNRect(10, 10, 90, 40), false);
    EXPECT_EQ(corner->GetRect(), SNRect(75, 25, 80, 30));
}

TEST_F(ViewTreeTest, ControllerIsAttachedAfterTheViewTookItAndDetachedBeforeRelease)
{
    std::string log;
    const auto view = AdoptRef(NewView(10, 10));
    // The view holds the only reference to each controller.
    ControllerProbe* first = ControllerProbe::Make(log, "1");
    EXPECT_TRUE(view->SetController(AdoptRef(first).get()));
    EXPECT_FALSE(view->SetController(first)) << "it is the controller already";
    EXPECT_EQ(first->view, view.get());
    EXPECT_EQ(view->GetController(), first);

    EXPECT_TRUE(view->SetController(AdoptRef(ControllerProbe::Make(log, "2")).get()));
    EXPECT_EQ(log, "attach 1;detach 1;destroy 1;attach 2;");
    log.clear();

    EXPECT_TRUE(view->SetController(nullptr));
    EXPECT_EQ(log, "detach 2;destroy 2;");
    EXPECT_EQ(view->GetController(), nullptr);
}

TEST_F(ViewTreeTest, DestructionDetachesTheControllerAndReleasesEveryPart)
{
    std::string log;
    std::vector<DrawCall> draws;
    const int32_t live = Object::LiveCount();
    RefPtr<TextureProbe> kept = AdoptRef(TextureProbe::Make(draws, "kept"));
    {
        const auto view = AdoptRef(NewView(10, 10));
        AddNew(*view, NewView(1, 1));
        view->SetController(AdoptRef<ControllerProbe>(ControllerProbe::Make(log, "c")).get());
        view->SetLayout(AdoptRef(ListLayout::CreateInstance()).get());
        view->AddTexture(kept.get());
        view->AddTemplate(AdoptRef(TestObject::CreateInstance()).get());
        EXPECT_EQ(kept->owner, view.get());
    }
    // The texture outlives its view and no longer points at it.
    EXPECT_EQ(kept->owner, nullptr);
    // Detached, so that a controller a script still holds forgets the view.
    EXPECT_EQ(log, "attach c;detach c;destroy c;");
    kept.Reset();
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(ViewTreeTest, TexturesAndTemplatesAreFoundById)
{
    std::vector<DrawCall> draws;
    const auto view = AdoptRef(NewView(10, 10));
    const auto skin = AdoptRef(TextureProbe::Make(draws, "skin"));
    const auto other = AdoptRef(TextureProbe::Make(draws, "other"));
    skin->SetID("pressed");
    other->SetID("pressed");
    EXPECT_FALSE(view->AddTexture(nullptr));
    EXPECT_TRUE(view->AddTexture(skin.get()));
    EXPECT_TRUE(view->AddTexture(other.get()));
    // Of two textures with the same id, the one added first is found.
    EXPECT_EQ(view->GetTexture("pressed"), skin.get());
    EXPECT_EQ(view->GetTexture("normal"), nullptr);

    auto templ = AdoptRef(TestObject::CreateInstance());
    templ->SetID("row");
    EXPECT_FALSE(view->AddTemplate(nullptr));
    EXPECT_TRUE(view->AddTemplate(templ.get()));
    EXPECT_EQ(view->GetTemplate("row"), templ.get());
    EXPECT_EQ(view->GetTemplate(nullptr), nullptr);
}

// Values --------------------------------------------------------------------------------

TEST_F(ViewTreeTest, GetValueIsATableOfTheChildrenWithIds)
{
    const auto view = AdoptRef(NewView(10, 10));
    TestObject* a = AddNew(*view, TestObject::CreateInstance());
    TestObject* unnamed = AddNew(*view, TestObject::CreateInstance());
    a->SetID("a");
    a->value = SNData("x");
    unnamed->value = SNData("lost");

    SNData out;
    view->GetValue(out);
    ASSERT_TRUE(out.IsTable());
    // The count shows that the child without an id is left out altogether, not stored under some
    // other name.
    EXPECT_EQ(out.NamedSize(), 1u);
    EXPECT_EQ(out.Find("a").ToString(), "x");
}

TEST_F(ViewTreeTest, SetValueHandsTableEntriesToTheChildrenWithThoseIds)
{
    const auto view = AdoptRef(NewView(10, 10));
    TestObject* a = AddNew(*view, TestObject::CreateInstance());
    a->SetID("a");
    SNData table = SNData::MakeTable();
    table["a"] = SNData(int32_t(1));
    // No child has this id; the entry is passed over and does not disturb the one for "a".
    table["b"] = SNData(int32_t(2));
    table[0u] = SNData("array entries name no child");
    view->SetValue(table);
    EXPECT_EQ(a->value.ToInteger(), 1);

    // Anything but a table changes nothing.
    view->SetValue(SNData("a"));
    EXPECT_EQ(a->value.ToInteger(), 1);
}

// Takes its own parent out of the tree when it gets a value (a form closing itself).
class ParentCloser : public UIObject, public Creator<ParentCloser> {
public:
    static constexpr char TypeName[] = "ParentCloser";
    bool Draw(snGraphicCanvas*, const SNRect&, uint8_t) override { return true; }
    void SetValue(const SNData&) override { CloseParent(); }
    void GetValue(SNData& out) const override
    {
        out = SNData("closing");
        // Reading a value is const, but this probe has to change the tree in the middle of it,
        // hence the cast.
        const_cast<ParentCloser*>(this)->CloseParent();
    }

private:
    friend class Creator<ParentCloser>;
    ParentCloser() : UIObject(TypeName) {}
    // A parent can be removed only through its own parent, so this does nothing unless both exist
    // and are views. Once the parent is out of the tree a further call finds no grandparent and
    // has no effect.
    void CloseParent()
    {
        View* parent = AsView(GetParent());
        if (View* grand = parent ? AsView(parent->GetParent()) : nullptr)
            grand->DeleteChild(parent);
    }
};

TEST_F(ViewTreeTest, ValuesSurviveAChildThatRemovesTheView)
{
    // Setting and getting are separate passes over the children, so each runs on a fresh tree.
    for (bool setting : {true, false}) {
        const auto root = AdoptRef(NewView(100, 100));
        View* form = AddNew(*root, NewView(50, 50));
        // Added before b, so a pass in child order meets it first and still has b to serve when
        // the form has left the root.
        AddNew(*form, ParentCloser::CreateInstance())->SetID("a");
        TestObject* b = AddNew(*form, TestObject::CreateInstance());
        b->SetID("b");
        // Differs from the 2 in the table, so the check below can tell a value that was read (7)
        // from one that was set (2).
        b->value = SNData(int32_t(7));
        // The form is destroyed when its pass ends and gives up its children. Without this
        // reference b would go too, and the checks after the call would read freed memory.
        const RefPtr<TestObject> keepB(b);
        SNData table = SNData::MakeTable();
        table["a"] = SNData(int32_t(1));
        table["b"] = SNData(int32_t(2));
        SNData out;
        if (setting)
            form->SetValue(table);
        else
            form->GetValue(out);
        EXPECT_EQ(root->GetFirstChild(), nullptr);
        // The view finishes the pass, then goes with its last owner.
        EXPECT_EQ(setting ? b->value.ToInteger() : out["b"].ToInteger(), setting ? 2 : 7);
        // The form is destroyed by now, and b must not be left pointing at it.
        EXPECT_EQ(b->GetParent(), nullptr);
    }
}

} // namespace
} // namespace Sarnic
