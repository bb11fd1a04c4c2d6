#include <gtest/gtest.h>

#include <string>

#include "WineDetect.h"
#include "core/Utf.h"

namespace Sarnic {
namespace {

// The expectations are Windows' own answers for code page 65001 with flags 0; the native
// converter must give the same.

struct DecodeCase {
    std::string bytes;
    std::u16string units;
};

const DecodeCase kDecodeCases[] = {
    {"", u""},
    {"plain", u"plain"},
    {"\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
    {"\xF0\x9F\x98\x80", u"\U0001F600"},
    {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"\xEF\xBB\xBF" "A", u"\uFEFFA"}, // a byte-order mark is a character
    {"\xED\x9F\xBF", u"\uD7FF"},
    {"\xEF\xBF\xBF", u"\uFFFF"},
    // Invalid input: each bad sequence is one U+FFFD.
    {"\xC3", u"\uFFFD"},
    {"\xC3" "A", u"\uFFFDA"},
    {"\xC0\x80", u"\uFFFD\uFFFD"}, // C0 and C1 never lead
    {"\xC0\xAF", u"\uFFFD\uFFFD"},
    {"\xE0\x80\x80", u"\uFFFD\uFFFD"}, // overlong: lead and second byte together
    {"\xE0\x9F\xBF" "A", u"\uFFFD\uFFFDA"},
    {"\xED\xA0\x80", u"\uFFFD\uFFFD"}, // an encoded surrogate
    {"\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
    {"\xF5\x80", u"\uFFFD\uFFFD"},
    {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"\xFF", u"\uFFFD"},
    {"\x80\x80", u"\uFFFD\uFFFD"},
    {"\xE0\xA0", u"\uFFFD"},
    {"\xF0\x9F\x98", u"\uFFFD"},
    {"\xE2\x82" "AB", u"\uFFFDAB"},
    {"\xE3\x81" "A" "\x80", u"\uFFFDA\uFFFD"},
    {"\xE3\x81\x82\x80\x80", u"\u3042\uFFFD\uFFFD"},
    {"\xE1\x80\xC3\xA9", u"\uFFFD\u00E9"},
    {"\xC2\xC2\x80", u"\uFFFD\u0080"},
    {"\xF1\x80\xF1\x80\x80\x80", u"\uFFFD\U00040000"},
    {"\xF0\x90\x80\x41\x42", u"\uFFFDAB"},
    // The text ends at its first zero.
    {std::string("A\0B", 3), u"A"},
    {std::string("\0B", 2), u""},
};

TEST(UtfTest, ToWideChar)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(ToWideChar(c.bytes), c.units);
        EXPECT_EQ(ToWideChar(c.bytes.c_str()), c.units);
    }
    EXPECT_EQ(ToWideChar(static_cast<const char*>(nullptr)), u"");
}

// A sequence cut short by the end of the text keeps the characters after it. Wine instead
// swallows everything from the lead byte to the end when the lead byte announces more bytes
// than remain ("\xE2" "A" gives only U+FFFD); Windows keeps them.
TEST(UtfTest, ShortSequenceAtTheEndKeepsWhatFollows)
{
    if (RunningUnderWine())
        GTEST_SKIP() << "Wine drops the characters after a cut-short sequence at the end";
    const DecodeCase cases[] = {
        {"\xE2" "A", u"\uFFFDA"},
        {"\xF0" "AB", u"\uFFFDAB"},
        {"\xF0\x80" "A", u"\uFFFDA"},
        {"x\xF0\x90" "A", u"x\uFFFDA"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(ToWideChar(c.bytes), c.units);
    }
}

struct EncodeCase {
    std::u16string units;
    std::string bytes;
};

TEST(UtfTest, ToMultiByte)
{
    const EncodeCase cases[] = {
        {u"", ""},
        {u"plain", "plain"},
        {u"\u00E9\u07FF\u0800\u20AC\uFFFF", "\xC3\xA9\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        // Unpaired surrogates become U+FFFD.
        {std::u16string{0xD800}, "\xEF\xBF\xBD"},
        {std::u16string{0xDC00}, "\xEF\xBF\xBD"},
        {std::u16string{0xD800, u'A'}, "\xEF\xBF\xBD" "A"},
        {std::u16string{0xDC00, 0xD800}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::u16string{0xD800, 0xD800, 0xDC00}, "\xEF\xBF\xBD\xF0\x90\x80\x80"},
        {std::u16string{u'A', 0, u'B'}, "A"},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(ToMultiByte(c.units), c.bytes);
        EXPECT_EQ(ToMultiByte(c.units.c_str()), c.bytes);
    }
    EXPECT_EQ(ToMultiByte(static_cast<const char16_t*>(nullptr)), "");
}

TEST(UtfTest, EveryCodePointRoundTrips)
{
    std::u16string all;
    for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        if (cp < 0x10000) {
            all.push_back(static_cast<char16_t>(cp));
        } else {
            all.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            all.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    const std::string utf8 = ToMultiByte(all);
    EXPECT_EQ(utf8.size(), 127u + 1920u * 2 + 61440u * 3 + 1048576u * 4);
    EXPECT_EQ(ToWideChar(utf8), all);
}

} // namespace
} // namespace Sarnic
