/*
 * Checks that the caret blink time and both screen DPI values are positive, and that non-Windows
 * builds give the fixed defaults.
 */
#include "platform/SystemFacts.h"

#include <gtest/gtest.h>

namespace Sarnic::Platform {
namespace {

TEST(SystemFactsTest, TheSystemAnswersUsableDefaults)
{
    EXPECT_GT(CaretBlinkTime(), 0u);
    const ScreenDpiValue dpi = ScreenDpi();
    EXPECT_GT(dpi.x, 0);
    EXPECT_GT(dpi.y, 0);
#ifndef _WIN32
    EXPECT_EQ(CaretBlinkTime(), 530u);
    EXPECT_EQ(dpi.x, kDefaultScreenDpi);
    EXPECT_EQ(dpi.y, kDefaultScreenDpi);
#endif
}

} // namespace
} // namespace Sarnic::Platform
