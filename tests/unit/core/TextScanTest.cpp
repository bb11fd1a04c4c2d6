/*
 * Checks the number scanners together with the position where each one stops, which callers use to
 * look at the text that follows. Decimal and DecimalField can fail and then touch neither the
 * value nor the end pointer. Hex32 and Integer cannot fail: without digits they give 0 and set the
 * end to the start of the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TextScan.h"

namespace Sarnic::TextScan {
namespace {

// Where each scanner stops matters: the number parsing of SNData decides on the character
// after the decimal reading.

TEST(TextScanTest, DecimalStopsWhereStrtodWould)
{
    struct Case {
        const char* text;
        bool read;
        double value;
        size_t stop;
    };
    // Stops count from the start of the text, blanks included, so " -1.5e2x" stops at 7, on the x.
    // An exponent without digits is given back: "1e+" reads 1 and stops at 1.
    const Case cases[] = {
        {"12", true, 12, 2},       {" -1.5e2x", true, -150, 7}, {"1e+", true, 1, 1},
        {"1e", true, 1, 1},        {"0x10", true, 0, 1},        {".5.", true, 0.5, 2},
        {"+.e1", false, 0, 0},     {"", false, 0, 0},           {"infinity", false, 0, 0},
        {"1.7976931348623157e308", true, 1.7976931348623157e308, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -9;
        const char* end = nullptr;
        EXPECT_EQ(Decimal(c.text, value, &end), c.read);
        if (c.read) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(static_cast<size_t>(end - c.text), c.stop);
        } else {
            EXPECT_EQ(value, -9);
            EXPECT_EQ(end, nullptr);
        }
    }
}

TEST(TextScanTest, Hex32StopsWhereStrtoulWould)
{
    struct Case {
        const char* text;
        uint32_t value;
        size_t stop;
    };
    // In "0xg" only the 0 is a number, so the stop is 1. A value that overflows still uses up its
    // digits: "1ffffffff0" stops at 10.
    const Case cases[] = {
        {"0x1F", 0x1F, 4},  {"  ff ", 0xFF, 4}, {"0xg", 0, 1},  {"g", 0, 0},
        {"-0x1", 0xFFFFFFFFu, 4}, {"+a", 0xA, 2}, {"1ffffffff0", 0xFFFFFFFFu, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = nullptr;
        EXPECT_EQ(Hex32(c.text, &end), c.value);
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.stop);
    }
}

TEST(TextScanTest, IntegerAndDecimalField)
{
    const char* end = nullptr;
    EXPECT_EQ(Integer("  -42z", &end), -42);
    EXPECT_STREQ(end, "z");
    EXPECT_EQ(Integer("x", &end), 0);
    EXPECT_STREQ(end, "x");

    int32_t value = 3;
    const char* kept = "unchanged";
    end = kept;
    EXPECT_FALSE(DecimalField(" +", value, &end));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(end, kept);
    // The value is one above the limit and clamps, yet the end still moves past the last digit.
    EXPECT_TRUE(DecimalField("\n2147483648", value, &end));
    EXPECT_EQ(value, 2147483647);
    EXPECT_EQ(*end, '\0');
}

} // namespace
} // namespace Sarnic::TextScan
