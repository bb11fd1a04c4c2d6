#include "object/HoverDelay.h"

#include <gtest/gtest.h>

#include "HoverCount.h"
#include "LoopDriver.h"
#include "VisualTestObjects.h"

// The process's own hover delay, as the library's load code attaches it. It lives for the
// process, so it is made before the tests count live objects.

namespace Sarnic {
namespace {

using Test::HoverCount;
using Test::Metronome;
using Test::RunLoopUntil;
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

    TestObject* object = TestObject::CreateInstance();
    {
        HoverCount count(*object);
        object->DispatchMouseEnter();
        ASSERT_TRUE(RunLoopUntil([&] { return count.hovers == 1; }));
        Metronome metronome;
        ASSERT_TRUE(metronome.RunBeats(40));
        EXPECT_EQ(count.hovers, 1);
        object->DispatchMouseLeave();
    }
    object->Release();
}

} // namespace
} // namespace Sarnic
