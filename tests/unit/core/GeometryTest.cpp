/*
 * Checks the integer point, size, rectangle and colour types against values worked out by hand. A
 * rectangle is given as left, top, right and bottom, and its right and bottom edges lie outside
 * its area. Most of these tests change one object step by step, so an expected value depends on
 * the calls before it. Intersect and Union run over tables of cases and write their result into
 * the object they are called on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/Geometry.h"

namespace Sarnic::Type {
namespace {

TEST(GeometryTest, PointOperations)
{
    EXPECT_EQ(SNPoint(), SNPoint(0, 0));
    SNPoint p(3, 4);
    p.Offset(-1, 2);
    EXPECT_EQ(p, SNPoint(2, 6));
    EXPECT_EQ(p + SNPoint(1, 1), SNPoint(3, 7));
    EXPECT_EQ(p - SNPoint(5, 5), SNPoint(-3, 1));
    EXPECT_NE(p, SNPoint(6, 2));
    EXPECT_EQ(SNSize(), SNSize(0, 0));
    EXPECT_NE(SNSize(1, 2), SNSize(2, 1));
}

TEST(GeometryTest, RectExtentAndEdges)
{
    SNRect r(10, 20, 40, 70);
    EXPECT_EQ(r.Width(), 30);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.Size(), SNSize(30, 50));

    // Setting one edge moves the whole rectangle and keeps its extent: when left goes from 10 to
    // 0, right follows from 40 to 30.
    r.SetLeft(0);
    EXPECT_EQ(r, SNRect(0, 20, 30, 70));
    r.SetTop(-5);
    EXPECT_EQ(r, SNRect(0, -5, 30, 45));
    r.MoveTo(100, 200);
    EXPECT_EQ(r, SNRect(100, 200, 130, 250));
    r.Offset(-100, 1);
    EXPECT_EQ(r, SNRect(0, 201, 30, 251));
    EXPECT_EQ(r.OffsetCopy(1, 1), SNRect(1, 202, 31, 252));
    EXPECT_EQ(r, SNRect(0, 201, 30, 251));
    r.Set(1, 2, 3, 4);
    EXPECT_EQ(r, SNRect(1, 2, 3, 4));
    r.SetEmpty();
    EXPECT_EQ(r, SNRect());
}

TEST(GeometryTest, EmptinessAndHitTest)
{
    EXPECT_TRUE(SNRect().IsEmpty());
    // Zero extent on one axis is enough to be empty, whatever the other axis holds.
    EXPECT_TRUE(SNRect(5, 0, 5, 10).IsEmpty());
    EXPECT_TRUE(SNRect(0, 5, 10, 5).IsEmpty());
    EXPECT_FALSE(SNRect(10, 10, 0, 0).IsEmpty()); // inverted is not empty

    const SNRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(0, 0));
    EXPECT_TRUE(r.PtInRect(9, 9));
    EXPECT_FALSE(r.PtInRect(10, 5));
    EXPECT_FALSE(r.PtInRect(5, 10));
    EXPECT_FALSE(r.PtInRect(-1, 5));
    EXPECT_TRUE(r.PtInRect(SNPoint(5, 5)));
}

TEST(GeometryTest, Intersect)
{
    struct Case {
        SNRect a, b;
        bool answer;
        SNRect result;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, true, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {}}, // touching edges
        {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false, {}},
        {{0, 0, 10, 10}, {0, 0, 0, 0}, false, {}},
        {{10, 10, 0, 0}, {0, 0, 10, 10}, false, {}},
    };
    for (const Case& c : cases) {
        // Starting from a rectangle that no case expects shows that a false answer also overwrites
        // the target, here with the zero rectangle.
        SNRect out(7, 7, 7, 7);
        EXPECT_EQ(out.Intersect(c.a, c.b), c.answer);
        EXPECT_EQ(out, c.result);
    }
    // The target is also an operand, so its old edges must be read before they are overwritten:
    // left is max(0, 5) = 5, bottom is min(10, 5) = 5.
    SNRect self(0, 0, 10, 10);
    EXPECT_TRUE(self.Intersect(self, SNRect(5, -5, 15, 5)));
    EXPECT_EQ(self, SNRect(5, 0, 10, 5));
}

TEST(GeometryTest, Union)
{
    struct Case {
        SNRect a, b;
        bool answer;
        SNRect result;
    };
    // An empty operand adds nothing, even when its coordinates lie outside the other one: {5, 5,
    // 5, 9} does not stretch {1, 2, 3, 4}.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, true, {0, 0, 20, 20}},
        {{}, {1, 2, 3, 4}, true, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, {5, 5, 5, 9}, true, {1, 2, 3, 4}},
        {{}, {3, 3, 3, 9}, false, {}},
        {{10, 10, 0, 0}, {0, 0, 0, 5}, true, {10, 10, 0, 0}}, // the one non-empty, as it is
        {{10, 10, 0, 0}, {20, 20, 5, 5}, false, {}},           // both inverted
    };
    for (const Case& c : cases) {
        SNRect out(7, 7, 7, 7);
        EXPECT_EQ(out.Union(c.a, c.b), c.answer);
        EXPECT_EQ(out, c.result);
    }
    SNRect self(0, 0, 1, 1);
    EXPECT_TRUE(self.Union(SNRect(4, 4, 5, 5), self));
    EXPECT_EQ(self, SNRect(0, 0, 5, 5));
}

TEST(GeometryTest, ExtremeValuesWrapInsteadOfOverflowing)
{
    const int32_t lo = std::numeric_limits<int32_t>::min();
    const int32_t hi = std::numeric_limits<int32_t>::max();
    SNRect r(lo, lo, hi, hi);
    EXPECT_EQ(r.Width(), -1); // 2^32 - 1 wrapped to 32 bits
    // The right and bottom edges stand at the maximum, so adding 1 wraps them to the minimum.
    r.Offset(1, 1);
    EXPECT_EQ(r, SNRect(lo + 1, lo + 1, lo, lo));
    SNPoint p(hi, lo);
    p.Offset(1, -1);
    EXPECT_EQ(p, SNPoint(lo, hi));
}

TEST(GeometryTest, ColourLayout)
{
    const tagARGB c(0x80FF4010u);
    EXPECT_EQ(c.alpha, 0x80);
    EXPECT_EQ(c.red, 0xFF);
    EXPECT_EQ(c.green, 0x40);
    EXPECT_EQ(c.blue, 0x10);
    EXPECT_EQ(c.Value(), 0x80FF4010u);
    // The named channels alone would not show the order in memory, so the bytes are copied out and
    // looked at directly.
    unsigned char bytes[4];
    std::memcpy(bytes, &c, 4);
    EXPECT_EQ(bytes[0], 0x10); // blue first in memory
    EXPECT_EQ(bytes[3], 0x80);
    EXPECT_EQ(tagARGB(0x80, 0xFF, 0x40, 0x10), c);
    EXPECT_EQ(tagARGB().Value(), 0u);
}

} // namespace
} // namespace Sarnic::Type
