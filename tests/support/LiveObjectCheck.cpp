#include "LiveObjectCheck.h"

#include "object/Object.h"
#include "object/Timer.h"

namespace Sarnic::Test {

namespace {
// Timers made by scripts keep their creation reference for the process by design.
int32_t LiveEngineObjects()
{
    return Object::LiveCount() - Timer::ScriptCreatedCount();
}
} // namespace

void LiveObjectCheck::OnTestStart(const testing::TestInfo&)
{
    before_ = LiveEngineObjects();
}

void LiveObjectCheck::OnTestEnd(const testing::TestInfo&)
{
    EXPECT_EQ(LiveEngineObjects(), before_)
        << "engine objects leaked (or released once too often) by this test";
}

} // namespace Sarnic::Test
