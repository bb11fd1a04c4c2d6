/*
 * Checks the readers that turn C text into sizes, points, rectangles, booleans, integers and
 * colours. Each returns whether it read the text and writes its result through a reference. The
 * tests load that target with a known value first, so they can tell a written result from one left
 * alone. Integers and colours read every non-null text in the tables, giving 0 where no digits
 * lead, while the other readers can refuse one; null is refused by all six.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TextForms.h"

namespace Sarnic {
namespace {

using Type::SNPoint;
using Type::SNRect;
using Type::SNSize;
using Type::tagARGB;

// The numbers a and b count only when read is true. For a refused text the test compares with its
// own starting value, so the zeros in those rows are never used.
struct PairCase {
    const char* text;
    bool read;
    int32_t a, b;
};

// The last row shows numbers beyond 32 bits clamping to the nearest limit instead of failing. The
// minimum is spelled -2147483647 - 1 because 2147483648 does not fit an int32_t before the minus
// applies.
const PairCase kPairCases[] = {
    {"10,20", true, 10, 20},
    {"10, 20", true, 10, 20},     // blank after the comma
    {" 10,\t20", true, 10, 20},
    {"-3,+4", true, -3, 4},
    {"10,20,30", true, 10, 20},   // the rest is not looked at
    {"10,20abc", true, 10, 20},
    {"10 ,20", false, 0, 0},      // blank before the comma
    {"10", false, 0, 0},          // one number only
    {"10,", false, 0, 0},
    {",20", false, 0, 0},
    {"", false, 0, 0},
    {"a,b", false, 0, 0},
    {"10;20", false, 0, 0},
    {"- 1,2", false, 0, 0},
    {"99999999999,-99999999999", true, 2147483647, -2147483647 - 1},
};

TEST(TextFormsTest, SizeAndPoint)
{
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.text);
        SNSize size(7, 8);
        SNPoint point(7, 8);
        EXPECT_EQ(ReadSize(c.text, size), c.read);
        EXPECT_EQ(ReadPoint(c.text, point), c.read);
        // A refused text must leave the target whole: "10," holds a good first number, yet the
        // size stays 7 by 8.
        EXPECT_EQ(size, c.read ? SNSize(c.a, c.b) : SNSize(7, 8));
        EXPECT_EQ(point, c.read ? SNPoint(c.a, c.b) : SNPoint(7, 8));
    }
}

TEST(TextFormsTest, Rect)
{
    struct Case {
        const char* text;
        bool read;
        SNRect rect;
    };
    // In "1,2,3,x" three numbers parse before the fourth fails, and the rectangle must still be
    // all nines, so nothing may be stored before the whole text has passed.
    const Case cases[] = {
        {"1,2,3,4", true, {1, 2, 3, 4}},
        {"1, 2, 3, 4", true, {1, 2, 3, 4}},
        {"-1,-2,3,4,5", true, {-1, -2, 3, 4}},
        {"1,2,3", false, {}},
        {"1,2 ,3,4", false, {}},
        {"1,2,3,x", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SNRect rect(9, 9, 9, 9);
        EXPECT_EQ(ReadRect(c.text, rect), c.read);
        EXPECT_EQ(rect, c.read ? c.rect : SNRect(9, 9, 9, 9));
    }
}

TEST(TextFormsTest, BooleanIsExact)
{
    struct Case {
        const char* text;
        bool read;
        bool value;
    };
    const Case cases[] = {
        {"true", true, true},   {"false", true, false}, {"True", false, false},
        {"TRUE", false, false}, {" true", false, false}, {"true ", false, false},
        {"1", false, false},    {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both starting values are needed: with one alone, a reader that wrote that same value on
        // refusal would look as if it had left the target alone.
        for (const bool start : {false, true}) {
            bool value = start;
            EXPECT_EQ(ReadBool(c.text, value), c.read);
            EXPECT_EQ(value, c.read ? c.value : start);
        }
    }
}

TEST(TextFormsTest, IntegerReadsLikeAtoi)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"42", 42},          {"  -17", -17},      {"+8", 8},   {"12abc", 12}, {"abc", 0},
        {"", 0},             {"3.9", 3},          {"- 5", 0},  {"0x10", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 5, so the 0 for "abc" and for the empty text must have been written by
        // the reader.
        int32_t value = 5;
        EXPECT_TRUE(ReadInteger(c.text, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(TextFormsTest, ColourReadsLikeStrtoulBase16)
{
    struct Case {
        const char* text;
        uint32_t value;
    };
    // Digits beyond 32 bits clamp, as nine digits in "123456789" give 0xFFFFFFFF, but a minus sign
    // wraps around: "-2" becomes 0xFFFFFFFE.
    const Case cases[] = {
        {"0xFF102030", 0xFF102030u}, {"FF102030", 0xFF102030u}, {"0Xff", 0xFFu},
        {"  80ffffff", 0x80FFFFFFu}, {"ff00zz", 0xFF00u},       {"zz", 0u},
        {"", 0u},                    {"0x", 0u},                {"123456789", 0xFFFFFFFFu},
        {"-1", 0xFFFFFFFFu},         {"-2", 0xFFFFFFFEu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tagARGB colour(0x12345678u);
        EXPECT_TRUE(ReadColor(c.text, colour));
        EXPECT_EQ(colour.Value(), c.value);
    }
}

TEST(TextFormsTest, NullTextIsNeverRead)
{
    SNSize size(1, 2);
    SNPoint point(1, 2);
    SNRect rect(1, 2, 3, 4);
    bool flag = true;
    int32_t number = 6;
    tagARGB colour(0xABu);
    EXPECT_FALSE(ReadSize(nullptr, size));
    EXPECT_FALSE(ReadPoint(nullptr, point));
    EXPECT_FALSE(ReadRect(nullptr, rect));
    EXPECT_FALSE(ReadBool(nullptr, flag));
    EXPECT_FALSE(ReadInteger(nullptr, number));
    EXPECT_FALSE(ReadColor(nullptr, colour));
    EXPECT_EQ(size, SNSize(1, 2));
    EXPECT_EQ(point, SNPoint(1, 2));
    EXPECT_EQ(rect, SNRect(1, 2, 3, 4));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 6);
    EXPECT_EQ(colour.Value(), 0xABu);
}

} // namespace
} // namespace Sarnic
