#pragma once

#include <gtest/gtest.h>

#include "object/HoverDelay.h"

// The first window makes the hover delay's timer, which lives for the process. A test program
// that opens windows includes this once, so the timer is made before the first test and no
// test counts it as an object it leaked.
namespace Sarnic::Test {

class HoverDelayEnvironment : public testing::Environment {
public:
    void SetUp() override { HoverDelay::AttachToTracker(); }
};

[[maybe_unused]] inline testing::Environment* const hoverDelayEnvironment =
    testing::AddGlobalTestEnvironment(new HoverDelayEnvironment);

} // namespace Sarnic::Test
