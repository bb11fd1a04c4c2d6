// The chain that owns a view's children: the view holds its first child, each child its next
// sibling. Long chains must go without recursing along them, and every edit must keep the
// links both ways and the one reference per child.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "References.h"
#include "ViewTestSupport.h"
#include "core/RefPtr.h"

namespace Sarnic {
namespace {

using namespace Test;

struct LongChainCase {
    const char* name;
    int children;
    bool views;
};

class LongChainTest : public ViewTestBase, public testing::WithParamInterface<LongChainCase> {};

// A release that recursed once per sibling would overflow the stack long before 100,000
// (natively under ASan, and on the 1 MB main-thread stack of the Windows build).
TEST_P(LongChainTest, IsDestroyedWithoutRecursingAlongTheSiblings)
{
    const int32_t before = Object::LiveCount();
    auto root = AdoptRef(NewView(100, 100));
    for (int i = 0; i < GetParam().children; ++i) {
        // LinkChild: AddChild repaints, which looks at every child.
        RefPtr<UIObject> child = GetParam().views
                                     ? RefPtr<UIObject>(AdoptRef(NewView(1, 1)))
                                     : RefPtr<UIObject>(MakeRef<TestObject>());
        ASSERT_TRUE(root->LinkChild(child.get()));
    }
    // One child held from outside outlives the chain with its links cleared.
    const RefPtr<UIObject> kept(root->GetFirstChild()->GetNextSibling());
    EXPECT_EQ(Object::LiveCount(), before + 1 + GetParam().children);
    root = nullptr;
    EXPECT_EQ(Object::LiveCount(), before + 1);
    EXPECT_EQ(kept->GetParent(), nullptr);
    EXPECT_EQ(kept->GetPrevSibling(), nullptr);
    EXPECT_EQ(kept->GetNextSibling(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Siblings, LongChainTest,
                         testing::Values(LongChainCase{"Objects10k", 10000, false},
                                         LongChainCase{"Views10k", 10000, true},
                                         LongChainCase{"Objects100k", 100000, false},
                                         LongChainCase{"Views100k", 100000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ViewChildChainTest : public ViewTestBase {
protected:
    // The chain read forwards and backwards against the model, and every link back.
    void ExpectChainIs(const View& root, const std::vector<UIObject*>& model)
    {
        std::vector<UIObject*> forwards;
        for (UIObject* c = root.GetFirstChild(); c; c = c->GetNextSibling()) {
            EXPECT_EQ(c->GetParent(), &root);
            EXPECT_EQ(root.GetNextChild(c), c->GetNextSibling());
            EXPECT_EQ(References(*c), 1) << "the chain's only";
            forwards.push_back(c);
        }
        std::vector<UIObject*> backwards;
        for (UIObject* c = root.GetLastChild(); c; c = c->GetPrevSibling())
            backwards.insert(backwards.begin(), c);
        EXPECT_EQ(forwards, model);
        EXPECT_EQ(backwards, model);
    }
};

// Seeded appends, removals (each end and the middle, through DeleteChild and UnlinkChild),
// and re-adds of removed children held from outside. The chain holds exactly one reference
// per child: a child no one else holds goes the moment it leaves the chain.
TEST_F(ViewChildChainTest, EditsKeepTheLinksAndOneReferencePerChild)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        const int32_t before = Object::LiveCount();
        const auto root = AdoptRef(NewView(100, 100));
        std::vector<UIObject*> model;
        std::vector<RefPtr<UIObject>> heldOutside;
        for (int step = 0; step < 400; ++step) {
            const unsigned what = random() % 4;
            if (what == 0 || model.empty()) {
                const auto child = MakeRef<TestObject>();
                ASSERT_TRUE(root->AddChild(child.get()));
                model.push_back(child.get());
            } else if (what == 1 && !heldOutside.empty()) {
                RefPtr<UIObject> back = std::move(heldOutside.back());
                heldOutside.pop_back();
                ASSERT_TRUE(root->AddChild(back.get()));
                model.push_back(back.get());
            } else {
                const size_t at = random() % model.size();
                UIObject* gone = model[at];
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                if (random() % 2)
                    heldOutside.emplace_back(gone);
                if (random() % 2)
                    root->UnlinkChild(gone);
                else
                    ASSERT_TRUE(root->DeleteChild(gone));
            }
            ExpectChainIs(*root, model);
            ASSERT_EQ(Object::LiveCount(),
                      before + 1 + static_cast<int32_t>(model.size() + heldOutside.size()))
                << "seed " << seed << " step " << step;
        }
        for (const RefPtr<UIObject>& held : heldOutside)
            EXPECT_EQ(held->GetParent(), nullptr);
    }
}

} // namespace
} // namespace Sarnic
