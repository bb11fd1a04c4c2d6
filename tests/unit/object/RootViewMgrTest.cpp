// The registry of root views shown outside the engine.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "object/RootViewMgr.h"

namespace Sarnic {
namespace {

using namespace Test;

// Only its address matters to the test: the registry is asked to give back the same pointer it was
// given.
struct StandInWindow final : RootWindow {
    void* GetNativeHandle() const override { return nullptr; }
};

class RootViewMgrTest : public ViewTestBase {
protected:
    // One instance serves the whole process, so a test has to unregister whatever it registered.
    RootViewMgr& registry = RootViewMgr::Instance();
};

TEST_F(RootViewMgrTest, RegistersLooksUpAndUnregistersTheFirstEntry)
{
    const auto first = AdoptRef(NewView(1, 1));
    const auto second = AdoptRef(NewView(1, 1));
    first->SetID("main");
    second->SetID("main");
    StandInWindow window;
    RootWindow* container = &window;

    // A null view is refused, with or without entries in the registry being involved.
    EXPECT_FALSE(registry.Register(nullptr, nullptr));
    EXPECT_FALSE(registry.Contains(first.get()));
    EXPECT_TRUE(registry.Register(first.get(), nullptr));
    EXPECT_TRUE(registry.Register(second.get(), container));
    // Registering the same view again adds a second entry, this one without a container.
    EXPECT_TRUE(registry.Register(second.get(), nullptr));
    EXPECT_TRUE(registry.Contains(first.get()));
    EXPECT_EQ(registry.FindById("main"), first.get()) << "the one registered first";
    EXPECT_EQ(registry.FindById("other"), nullptr);
    // Of the two entries for this view the earlier one answers, so the container is found.
    EXPECT_EQ(registry.FindContainer(second.get()), container);
    EXPECT_EQ(registry.FindContainer(first.get()), nullptr);
    EXPECT_EQ(registry.FindContainer(nullptr), nullptr);

    registry.Unregister(first.get());
    EXPECT_FALSE(registry.Contains(first.get()));
    EXPECT_EQ(registry.FindById("main"), second.get());
    // The first of the two entries goes; the other stays.
    registry.Unregister(second.get());
    EXPECT_TRUE(registry.Contains(second.get()));
    // The entry that is left was registered without a container, hence null although the view is
    // still registered.
    EXPECT_EQ(registry.FindContainer(second.get()), nullptr);
    registry.Unregister(second.get());
    EXPECT_FALSE(registry.Contains(second.get()));
    // Unregistering a view that has no entry left must do nothing.
    registry.Unregister(second.get());
}

} // namespace
} // namespace Sarnic
