#pragma once

#include <gtest/gtest.h>

#include "animation/AnimationManager.h"

// The animation manager and its timer live for the process. A test program that starts
// animations includes this once, so they are made before the first test and no test counts
// the timer as an object it leaked.
namespace Sarnic::Test {

class AnimationManagerEnvironment : public testing::Environment {
public:
    void SetUp() override { AnimationManager::Instance(); }
};

[[maybe_unused]] inline testing::Environment* const animationManagerEnvironment =
    testing::AddGlobalTestEnvironment(new AnimationManagerEnvironment);

} // namespace Sarnic::Test
