/*
 * Compares the engine's count of live objects at a test's start with the count at its end.
 */
#include "LiveObjectCheck.h"

#include "object/Object.h"

namespace Sarnic::Test {

void LiveObjectCheck::OnTestStart(const testing::TestInfo&)
{
    before_ = Object::LiveCount();
}

void LiveObjectCheck::OnTestEnd(const testing::TestInfo&)
{
    EXPECT_EQ(Object::LiveCount(), before_)
        << "engine objects leaked (or released once too often) by this test";
}

} // namespace Sarnic::Test
