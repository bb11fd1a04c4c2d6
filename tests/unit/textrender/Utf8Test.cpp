/*
 * Checks the decoding of UTF-8 into code points with a table of valid, malformed and truncated
 * byte strings, where each case is compared with the exact code points expected. Null input has
 * its own test, as the table holds std::string values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utf8.h"

namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::u32string expected;
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, GivesCodePointsOrReplacements)
{
    EXPECT_EQ(sntext::DecodeUtf8(GetParam().bytes.c_str()), GetParam().expected)
        << GetParam().what;
}

const char32_t R = sntext::kReplacementCharacter;

// Most bad bytes cost one replacement each, so E0 80 AF gives three. A sequence that is valid so
// far but cut short gives just one: F0 9F 98 followed by x becomes R and x. The "a\x80" "b"
// literal is split because the hex escape would otherwise take in the b.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decoding,
    testing::Values(
        Utf8Case{"ascii", "Ab1", U"Ab1"},
        Utf8Case{"two, three and four bytes", "\xC3\xA9\xE2\x80\xA6\xF0\x9F\x98\x80",
                 U"\u00E9\u2026\U0001F600"},
        Utf8Case{"stray continuation", "a\x80" "b", std::u32string{U'a', R, U'b'}},
        Utf8Case{"overlong two bytes", "\xC0\xAF", std::u32string{R, R}},
        Utf8Case{"overlong three bytes", "\xE0\x80\xAF", std::u32string{R, R, R}},
        Utf8Case{"surrogate", "\xED\xA0\x80", std::u32string{R, R, R}},
        Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", std::u32string{R, R, R, R}},
        Utf8Case{"invalid lead bytes", "\xFE\xFF", std::u32string{R, R}},
        Utf8Case{"cut short before the end", "\xE2\x80", std::u32string{R}},
        Utf8Case{"cut short before ascii", "\xF0\x9F\x98x", std::u32string{R, U'x'}},
        Utf8Case{"empty", "", U""}));

TEST(Utf8Decoding, NullIsEmpty) { EXPECT_TRUE(sntext::DecodeUtf8(nullptr).empty()); }

} // namespace
