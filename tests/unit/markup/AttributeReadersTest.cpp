/*
 * Feeds one attribute text at a time to the string, integer, boolean, color, size and rectangle
 * readers and checks what each returns or whether it keeps the caller's default. Each table row is
 * wrapped into a one-element markup and parsed, and all readers then look at the same attribute,
 * so a row shows how one text fares as every type. A separate test covers the matching of names
 * and the null element.
 */
#include "markup/AttributeReaders.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "MarkupText.h"

namespace Sarnic {
namespace {

using Test::MarkupText;
using Type::SNRect;
using Type::SNSize;
using Type::tagARGB;

// One attribute text and what each reader makes of it, starting from the defaults below.
// An absent attribute is written as null.
struct FormCase {
    const char* text;
    int32_t integer;
    bool boolean;
    uint32_t color;
    SNSize size;
    SNRect rect;
};

// The defaults differ from what the case texts parse to, so a kept default shows. The exception is
// kBool: it equals the reading of "true", so only "false" proves that the boolean reader took the
// text.
constexpr int32_t kInt = 77;
constexpr bool kBool = true;
constexpr uint32_t kColor = 0x12345678;
constexpr SNSize kSize{7, 8};
constexpr SNRect kRect{1, 2, 3, 4};

class AttributeFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(AttributeFormTest, ReadsOrKeepsTheValue)
{
    const FormCase& c = GetParam();
    // Null text writes another attribute instead, because an absent attribute and an empty one
    // differ: absent keeps 77, empty reads as the integer 0. The text goes in unescaped, so a case
    // must not hold quotes or markup characters.
    const std::string markup =
        c.text ? std::string("<E a=\"") + c.text + "\"/>" : std::string("<E b=\"1\"/>");
    MarkupText e(markup);
    EXPECT_EQ(GetAttrString("a", e.Root(), "none"), c.text ? c.text : "none");
    EXPECT_EQ(GetAttrInt("a", e.Root(), kInt), c.integer);
    EXPECT_EQ(GetAttrBool("a", e.Root(), kBool), c.boolean);
    EXPECT_EQ(GetAttrColor("a", e.Root(), tagARGB(kColor)).Value(), c.color);
    EXPECT_EQ(GetAttrSize("a", e.Root(), kSize), c.size);
    EXPECT_EQ(GetAttrRect("a", e.Root(), kRect), c.rect);
}

// Integer and color take the leading number and give 0 when there is none, while size and
// rectangle keep the default unless all their numbers are there. Color reads hexadecimal: "false"
// stops at the "l" and gives 0xFA, and " -12" wraps to 2^32 - 0x12 = 0xFFFFFFEE. A blank may
// follow a comma but not precede it, and surplus numbers are ignored, so "1,2,3" is the size 1,2.
INSTANTIATE_TEST_SUITE_P(
    Forms, AttributeFormTest,
    testing::Values(
        FormCase{nullptr, kInt, kBool, kColor, kSize, kRect}, // absent: every default kept
        FormCase{"", 0, kBool, 0, kSize, kRect},
        FormCase{"5x", 5, kBool, 0x5, kSize, kRect},
        FormCase{"x", 0, kBool, 0, kSize, kRect},
        FormCase{" -12", -12, kBool, 0xFFFFFFEE, kSize, kRect},
        FormCase{"99999999999", INT_MAX, kBool, 0xFFFFFFFF, kSize, kRect},
        FormCase{"false", 0, false, 0xFA, kSize, kRect},
        FormCase{"true", 0, true, 0, kSize, kRect},
        FormCase{"True", 0, kBool, 0, kSize, kRect},
        FormCase{"yes", 0, kBool, 0, kSize, kRect},
        FormCase{"0xFF112233", 0, kBool, 0xFF112233, kSize, kRect},
        FormCase{"ff112233", 0, kBool, 0xFF112233, kSize, kRect},
        FormCase{"10,20", 10, kBool, 0x10, SNSize(10, 20), kRect},
        FormCase{"10, 20", 10, kBool, 0x10, SNSize(10, 20), kRect},
        FormCase{"10 ,20", 10, kBool, 0x10, kSize, kRect},
        FormCase{"a,b", 0, kBool, 0xA, kSize, kRect},
        FormCase{"1,2,3", 1, kBool, 1, SNSize(1, 2), kRect},
        FormCase{"-1,-2,30,40", -1, kBool, 0xFFFFFFFF, SNSize(-1, -2), SNRect(-1, -2, 30, 40)}));

TEST(AttributeReadersTest, NamesAreExactAndCaseSensitive)
{
    // Both spellings stand on one element with the wrong one first, so a search that ignored case
    // would return 1,2.
    MarkupText e("<E Size=\"1,2\" size=\"3,4\"/>");
    EXPECT_EQ(GetAttrSize("size", e.Root(), SNSize()), SNSize(3, 4));
    EXPECT_EQ(GetAttrSize("SIZE", e.Root(), SNSize(9, 9)), SNSize(9, 9));
    EXPECT_EQ(GetAttrSize("siz", e.Root(), SNSize(9, 9)), SNSize(9, 9));
    EXPECT_EQ(GetAttrInt("size", nullptr, 5), 5); // no element: the default
}

} // namespace
} // namespace Sarnic
