#pragma once

#include <gtest/gtest.h>

namespace Sarnic::Test {

// Fails every test that ends with more (or fewer) engine objects alive than it started
// with: each object a test creates must be released by its end. Installed by the shared
// main for every test program; programs without engine objects always see 0.
class LiveObjectCheck : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    int before_ = 0;
};

} // namespace Sarnic::Test
