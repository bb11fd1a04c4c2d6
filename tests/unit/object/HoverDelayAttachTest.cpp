#include "object/HoverDelay.h"

#include <gtest/gtest.h>

#include "HoverCount.h"
#include "References.h"
#include "VisualTestObjects.h"

// The process's own hover delay, as the library's load code attaches it. It lives for the
// process, so it is made before the tests count live objects.

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::ExpectOneHoverAfterEnter;
using Test::TestObject;

class HoverDelayAttachTest : public testing::Test {
protected:
    static void SetUpTestSuite() { HoverDelay::AttachToTracker(); }
};

TEST_F(HoverDelayAttachTest, TheAttachedDelayFiresHoverOnceAndIsMadeOnce)
{
    const int32_t live = Object::LiveCount();
    HoverDelay::AttachToTracker();
    EXPECT_EQ(Object::LiveCount(), live);

    const RefPtr<TestObject> object = MakeRef<TestObject>();
    ExpectOneHoverAfterEnter(*object);
}

} // namespace
} // namespace Sarnic
