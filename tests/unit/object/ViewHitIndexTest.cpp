// The child under a point among many children: the view answers from an index of the
// children's rectangles, which must give exactly what a walk from the topmost child gives,
// whatever changed since it was built.
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "References.h"
#include "ViewTestSupport.h"
#include "core/RefPtr.h"
#include "object/ListLayout.h"
#include "object/ViewHitIndex.h"

namespace Sarnic {
namespace {

using namespace Test;
using Type::Detail::WrapAdd;
using Type::Detail::WrapSub;

// The plain walk: from the topmost child down, floating views left to the root's list.
UIObject* WalkFromTheTop(const View& view, const SNPoint& point)
{
    for (UIObject* child = view.GetLastChild(); child; child = child->GetPrevSibling()) {
        const View* asView = AsView(child);
        if (!(asView && asView->GetFloating()) && child->HitTest(point))
            return child;
    }
    return nullptr;
}

// A list view of a few hundred children inside a root, changed at random: placed as rows
// and as free rectangles that overlap, some empty, negative or wrapping at the 32-bit edge;
// moved, resized, re-anchored, hidden, floated, added, removed and re-added on top, laid out
// by a list layout and by anchors, and thinned below the size that gets an index.
class RandomList {
public:
    explicit RandomList(unsigned seed) : random_(seed)
    {
        list_ = AddNew(*root_, NewView(800, 3000, 10, 20));
        for (int i = 0; i < 250; ++i)
            AddOne();
    }

    View& List() { return *list_; }

    void Change()
    {
        using Step = void (RandomList::*)();
        static constexpr Step kSteps[] = {
            &RandomList::Move,    &RandomList::Resize,     &RandomList::Place,
            &RandomList::Margins, &RandomList::Reanchor,   &RandomList::Show,
            &RandomList::Float,   &RandomList::AddOne,     &RandomList::RemoveOne,
            &RandomList::ReAdd,   &RandomList::NearTheEdge, &RandomList::ToggleList,
            &RandomList::Thin,    &RandomList::Refill,
        };
        // The last three are rare: each changes every child at once.
        constexpr size_t kRare = 3;
        const size_t pick = Below(100) < 94 ? Below(std::size(kSteps) - kRare)
                                              : std::size(kSteps) - kRare + Below(kRare);
        if (list_->GetFirstChild() || pick == 7)
            (this->*kSteps[pick])();
        else
            AddOne();
    }

    // Inside a child's rectangle (often on its edges), or anywhere around the list.
    SNPoint Point()
    {
        UIObject* child = AnyChild();
        if (!child || Below(3) == 0)
            return SNPoint(Between(-60, 900), Between(-60, 3100));
        const SNRect r = child->GetRect();
        const int32_t xs[] = {r.left, WrapSub(r.right, 1), r.right, WrapAdd(r.left, Between(0, 300))};
        const int32_t ys[] = {r.top, WrapSub(r.bottom, 1), r.bottom, WrapAdd(r.top, Between(0, 300))};
        return SNPoint(xs[Below(4)], ys[Below(4)]);
    }

private:
    size_t Below(size_t n) { return random_() % n; }
    int32_t Between(int32_t low, int32_t high)
    {
        return low + static_cast<int32_t>(Below(static_cast<size_t>(high - low + 1)));
    }

    UIObject* AnyChild()
    {
        std::vector<UIObject*> children;
        for (UIObject* c = list_->GetFirstChild(); c; c = c->GetNextSibling())
            children.push_back(c);
        return children.empty() ? nullptr : children[Below(children.size())];
    }

    SNRect AnyRect()
    {
        if (Below(2) == 0) {
            // A row of the list.
            const int32_t top = Between(0, 2990);
            return SNRect(0, top, 800, top + Between(8, 30));
        }
        const int32_t left = Between(-50, 850);
        const int32_t top = Between(-50, 3050);
        return SNRect(left, top, left + Between(-5, 300), top + Between(-5, 300));
    }

    bool Either() { return Below(2) == 0; }
    void Move() { AnyChild()->SetPos(SNPoint(Between(-50, 850), Between(-50, 3050)), Either()); }
    void Resize() { AnyChild()->SetSize(SNSize(Between(-5, 300), Between(-5, 300)), Either()); }
    void Place() { AnyChild()->SetRect(AnyRect(), Either()); }
    void Margins()
    {
        AnyChild()->SetMargin(
            SNRect(Between(-50, 850), Between(-50, 3050), Between(-50, 400), Between(-50, 400)));
    }
    void Reanchor()
    {
        AnyChild()->SetAnchors(static_cast<uint8_t>(Below(16)));
        // The anchored children follow the list's new size.
        list_->SetSize(SNSize(Between(700, 900), Between(2800, 3200)), false);
    }
    void Show()
    {
        UIObject* child = AnyChild();
        child->SetVisible(!child->GetVisible());
    }
    void Float()
    {
        if (View* view = AsView(AnyChild()))
            view->SetFloating(!view->GetFloating());
    }
    void AddOne()
    {
        const RefPtr<UIObject> child =
            Below(3) == 0 ? RefPtr<UIObject>(AdoptRef(NewView(1, 1)))
                          : RefPtr<UIObject>(MakeRef<TestObject>());
        child->SetRect(AnyRect(), false);
        child->SetMargin(child->GetRect());
        list_->AddChild(child.get());
    }
    void RemoveOne()
    {
        UIObject* child = AnyChild();
        if (Below(2) == 0)
            removed_.emplace_back(child);
        list_->DeleteChild(child);
    }
    // Back on top of all the others.
    void ReAdd()
    {
        if (removed_.empty())
            return AddOne();
        list_->AddChild(removed_.back().get());
        removed_.pop_back();
    }
    void ToggleList()
    {
        list_->SetLayout(list_->GetLayout() ? nullptr
                                            : AdoptRef(ListLayout::CreateInstance()).get());
    }
    // The right edge wraps past INT32_MAX: such a child is never hit.
    void NearTheEdge()
    {
        UIObject* child = AnyChild();
        child->SetPos(SNPoint(INT32_MAX - Between(0, 100), Between(0, 3000)), false);
        child->SetSize(SNSize(200, 50), false);
    }
    size_t Count() const
    {
        size_t count = 0;
        for (UIObject* c = list_->GetFirstChild(); c; c = c->GetNextSibling())
            ++count;
        return count;
    }
    // Fewer children than get an index, until a refill.
    void Thin()
    {
        for (size_t count = Count(); count > ViewHitIndex::kMinChildren / 2; --count)
            list_->DeleteChild(list_->GetFirstChild());
    }
    void Refill()
    {
        for (size_t count = Count(); count < 250; ++count)
            AddOne();
    }

    std::mt19937 random_;
    const RefPtr<View> root_ = AdoptRef(NewView(1000, 1000));
    View* list_ = nullptr;
    std::vector<RefPtr<UIObject>> removed_;
};

class ViewHitIndexTest : public ViewTestBase {};

// Queries after every change: the first ones walk, the later ones use the index the view
// builds then.
TEST_F(ViewHitIndexTest, AnswersAsTheWalkFromTheTopAfterEveryChange)
{
    for (const unsigned seed : {11u, 12u, 13u, 14u}) {
        RandomList list(seed);
        for (int step = 0; step < 300; ++step) {
            list.Change();
            for (uint32_t query = 0; query < 2 * ViewHitIndex::kWalksBeforeBuild; ++query) {
                const SNPoint point = list.Point();
                ASSERT_EQ(list.List().ChildFromPoint(point), WalkFromTheTop(list.List(), point))
                    << "seed " << seed << " step " << step << " point " << point.x << ","
                    << point.y;
            }
        }
    }
}

} // namespace
} // namespace Sarnic
