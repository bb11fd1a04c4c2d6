// Finding the floating views below a view (for the repaint when a child comes or goes, when a
// view moves or is shown, and for the root's list) skips the trees that hold none. Random
// trees of floating and plain views, edited at random, must give what the plain walk over
// every view below gives.
#include <iterator>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "DirtyArea.h"
#include "References.h"
#include "ViewTestSupport.h"
#include "core/RefPtr.h"

namespace Sarnic {
namespace {

using namespace Test;

// The plain walk: every view below, in document order; the floating ones go to the list and
// the root rectangles of the visible ones to out. Whether it found any.
bool WalkFloating(const View& view, SNRect& out, std::vector<View*>& list)
{
    bool found = false;
    for (UIObject* child = view.GetFirstChild(); child; child = child->GetNextSibling()) {
        View* below = AsView(child);
        if (!below)
            continue;
        if (below->GetFloating()) {
            found = true;
            list.push_back(below);
            if (below->GetVisible())
                out.Union(out, below->GetRootRect());
        }
        found = WalkFloating(*below, out, list) || found;
    }
    return found;
}

// Whether the area covers the rectangle.
bool Covers(const SNRect& area, const SNRect& rect)
{
    SNRect both;
    both.Union(area, rect);
    return both == area;
}

// A root and the views ever made, all held here, so that removed trees live on as roots of
// their own and come back later; plain objects among the children.
class RandomTree {
public:
    explicit RandomTree(unsigned seed) : random_(seed)
    {
        views_.push_back(root_);
        for (int i = 0; i < 40; ++i)
            AddNew();
    }

    View& Root() { return *root_; }
    const std::vector<RefPtr<View>>& Views() const { return views_; }

    void Change()
    {
        using Step = void (RandomTree::*)();
        static constexpr Step kSteps[] = {
            &RandomTree::AddNew,  &RandomTree::AddNew, &RandomTree::AddPlain,
            &RandomTree::Delete,  &RandomTree::ReAdd,  &RandomTree::LinkAndUnlink,
            &RandomTree::Move,    &RandomTree::Show,   &RandomTree::Float,
        };
        (this->*kSteps[Below(std::size(kSteps))])();
    }

private:
    int32_t Between(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }
    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    View& AnyView() { return *views_[Below(views_.size())]; }
    View& AnyViewInTree()
    {
        for (;;) {
            View& view = AnyView();
            if (Rooted(view))
                return view;
        }
    }
    bool Rooted(const View& view) const
    {
        const UIObject* o = &view;
        while (o->GetParent())
            o = o->GetParent();
        return o == root_.get();
    }
    View* MakeView()
    {
        View* view = NewView(Between(0, 60), Between(0, 60), Between(-20, 150), Between(-20, 150));
        views_.push_back(AdoptRef(view));
        return view;
    }

    // A new view, floating or plain, sometimes with a floating view inside, added to a view of
    // the tree or of a removed tree.
    void AddNew()
    {
        View* view = MakeView();
        if (Below(4) == 0)
            view->SetFloating(true);
        if (Below(3) == 0) {
            View* inner = MakeView();
            inner->SetFloating(Below(2) == 0);
            view->AddChild(inner);
        }
        AddTo(AnyView(), *view);
    }

    void AddPlain()
    {
        const RefPtr<UIObject> plain = MakeRef<TestObject>();
        plain->SetSize(SNSize(Between(1, 40), Between(1, 40)), false);
        AnyView().AddChild(plain.get());
    }

    void AddTo(View& parent, View& child)
    {
        std::vector<View*> unused;
        repaint_.Take();
        if (!parent.AddChild(&child))
            return;
        SNRect expected;
        WalkFloating(parent, expected, unused);
        if (Rooted(parent) && !expected.IsEmpty()) {
            EXPECT_TRUE(Covers(repaint_.Take(), expected)) << "the floating views after an add";
        }
    }

    void Delete()
    {
        View& view = AnyView();
        View* parent = AsView(view.GetParent());
        if (!parent)
            return;
        SNRect expected;
        std::vector<View*> unused;
        WalkFloating(*parent, expected, unused);
        repaint_.Take();
        ASSERT_TRUE(parent->DeleteChild(&view));
        if (Rooted(*parent) && !expected.IsEmpty()) {
            EXPECT_TRUE(Covers(repaint_.Take(), expected)) << "the floating views before a delete";
        }
    }

    // A removed tree comes back under a view of the tree.
    void ReAdd()
    {
        View& view = AnyView();
        if (&view != root_.get() && !view.GetParent())
            AddTo(AnyViewInTree(), view);
    }

    // As markup links its children: no repaint, yet the views above must count what came.
    void LinkAndUnlink()
    {
        View& view = AnyView();
        if (View* parent = AsView(view.GetParent()); parent && Below(2) == 0)
            parent->UnlinkChild(&view);
        else if (&view != root_.get() && !view.GetParent())
            AnyView().LinkChild(&view);
    }

    void Move()
    {
        View& view = AnyView();
        SNRect carried;
        std::vector<View*> unused;
        WalkFloating(view, carried, unused);
        repaint_.Take();
        view.SetPos(view.GetPos() + SNPoint(Between(-30, 30), Between(-30, 30)), false);
        SNRect now;
        WalkFloating(view, now, unused);
        if (Rooted(view) && !carried.IsEmpty()) {
            const SNRect repainted = repaint_.Take();
            EXPECT_TRUE(Covers(repainted, carried) && Covers(repainted, now))
                << "the floating views a moved view carries";
        }
    }

    void Show()
    {
        View& view = AnyView();
        const bool show = !view.GetVisible();
        repaint_.Take();
        view.SetVisible(show);
        SNRect below;
        std::vector<View*> unused;
        WalkFloating(view, below, unused);
        if (show && Rooted(view) && !below.IsEmpty()) {
            EXPECT_TRUE(Covers(repaint_.Take(), below)) << "the floating views a shown view holds";
        }
    }

    void Float()
    {
        View& view = AnyView();
        view.SetFloating(!view.GetFloating());
    }

    std::mt19937 random_;
    const RefPtr<View> root_ = AdoptRef(NewView(400, 400));
    DirtyArea repaint_{*root_};
    std::vector<RefPtr<View>> views_;
};

// After every change, every view (of the tree and of the removed trees) finds what the plain
// walk finds, into an empty and into a non-empty area; the root's list, rebuilt, is the
// walk's list.
TEST(ViewFloatingWalkTest, FindsWhatThePlainWalkFinds)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        RandomTree tree(seed);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(step);
            tree.Change();
            for (const RefPtr<View>& view : tree.Views()) {
                for (const SNRect& start : {SNRect(), SNRect(-5, -5, 3, 3)}) {
                    SNRect expected = start;
                    std::vector<View*> list;
                    const bool found = WalkFloating(*view, expected, list);
                    SNRect area = start;
                    ASSERT_EQ(view->CollectFloatingRects(area), found);
                    ASSERT_EQ(area, expected);
                }
            }
            SNRect unused;
            std::vector<View*> list;
            WalkFloating(tree.Root(), unused, list);
            tree.Root().RebuildFloating();
            const std::vector<RefPtr<View>>& kept = tree.Root().GetFloatingList();
            ASSERT_EQ(kept.size(), list.size());
            for (size_t i = 0; i < list.size(); ++i)
                ASSERT_EQ(kept[i].get(), list[i]);
        }
    }
}

} // namespace
} // namespace Sarnic
