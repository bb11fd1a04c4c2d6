/*
 * Checks the variant value SNData: its kinds, its conversions to text, number, integer and
 * boolean, its tables, and the script objects it holds. Conversions take a default that comes back
 * when the value cannot be converted, so the tests pass defaults that stand out from real results.
 * A table has a part indexed by number and a part indexed by name, both made of counted cells that
 * copies of the table share. The last tests install a debug sink or a release hook for the whole
 * process and remove it again before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/SNData.h"
#include "platform/Platform.h"

namespace Sarnic {
namespace {

// Kinds and conversions ----------------------------------------------------------------

TEST(SNDataTest, ConstructionGivesKinds)
{
    struct Case {
        SNData value;
        SNData::Kind kind;
        const char* kindName;
    };
    // The casts pick the text constructors for a null pointer; both give nil rather than an empty
    // string, even with a length of 3.
    const Case cases[] = {
        {SNData(), SNData::KIND_NIL, "nil"},
        {SNData(true), SNData::KIND_BOOLEAN, "boolean"},
        {SNData(int32_t(-4)), SNData::KIND_INTEGER, "integer"},
        {SNData(uint8_t(200)), SNData::KIND_INTEGER, "integer"},
        {SNData(uint32_t(7)), SNData::KIND_INTEGER, "integer"},
        {SNData(0.5), SNData::KIND_NUMBER, "number"},
        {SNData("text"), SNData::KIND_STRING, "string"},
        {SNData(std::string("a\0b", 3)), SNData::KIND_STRING, "string"},
        {SNData::MakeTable(), SNData::KIND_TABLE, "table"},
        {SNData(LuaRef()), SNData::KIND_OBJECT, "object"},
        {SNData(static_cast<const char*>(nullptr)), SNData::KIND_NIL, "nil"},
        {SNData(static_cast<const char*>(nullptr), 3), SNData::KIND_NIL, "nil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindName);
        EXPECT_EQ(c.value.GetKind(), c.kind);
        EXPECT_STREQ(c.value.GetKindName(), c.kindName);
    }
}

TEST(SNDataTest, IntegerSourcesKeepTheirBits)
{
    EXPECT_EQ(SNData(uint8_t(255)).ToInteger(), 255); // zero-extended
    EXPECT_EQ(SNData(uint32_t(0xFFFFFFFFu)).ToInteger(), -1);
    EXPECT_EQ(SNData(uint32_t(0x80FF0000u)).ToInteger(), int32_t(0x80FF0000u));
    // The length is given because the text has a zero byte inside; reading up to the first zero
    // would leave just "a".
    EXPECT_EQ(SNData(std::string("a\0b", 3)).ToString(), std::string("a\0b", 3));
    EXPECT_EQ(SNData("a\0b", 3).GetString(), std::string("a\0b", 3));
}

TEST(SNDataTest, NumberText)
{
    struct Case {
        SNData value;
        const char* text;
    };
    // Numbers are written with up to 14 significant digits. An exponent appears from 1e14 upwards
    // and below 0.0001, so 1e13 is still written out in full while 0.00001 becomes 1e-05. A whole
    // double such as 3.0 has no decimal point.
    const Case cases[] = {
        {SNData(int32_t(7)), "7"},
        {SNData(int32_t(42)), "42"},
        {SNData(int32_t(-5)), "-5"},
        {SNData(std::numeric_limits<int32_t>::min()), "-2147483648"},
        {SNData(0.1), "0.1"},
        {SNData(1.0 / 3.0), "0.33333333333333"},
        {SNData(2.5), "2.5"},
        {SNData(-0.5), "-0.5"},
        {SNData(1e20), "1e+20"},
        {SNData(1e14), "1e+14"},
        {SNData(1e13), "10000000000000"},
        {SNData(12345678901234.0), "12345678901234"},
        {SNData(123456789012345.0), "1.2345678901234e+14"},
        {SNData(0.0001), "0.0001"},
        {SNData(0.00001), "1e-05"},
        {SNData(3.0), "3"},
        {SNData(std::numeric_limits<double>::infinity()), "inf"},
        {SNData(-std::numeric_limits<double>::infinity()), "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString("default"), c.text);
    }
}

TEST(SNDataTest, ToStringOfOtherKindsGivesDefault)
{
    EXPECT_EQ(SNData(true).ToString("d"), "d");
    EXPECT_EQ(SNData::MakeTable().ToString("d"), "d");
    EXPECT_EQ(SNData().ToString("d"), "d");
    EXPECT_EQ(SNData(LuaRef()).ToString(), "");
    EXPECT_EQ(SNData("x").ToString("d"), "x");
    EXPECT_EQ(SNData("x").GetString(), "x");
    EXPECT_EQ(SNData(int32_t(1)).GetString(), ""); // no text without a copy for numbers
}

struct ParseCase {
    // A std::string rather than a pointer, so that the case with a zero byte keeps its full
    // length.
    std::string text;
    bool parses;
    // Read only when parses is true; otherwise the test expects the default.
    double value;
};

// The whole text must be one number, with white space allowed around it but not inside. Decimal
// texts out of range still parse: they become infinity or, when too small, zero.
const ParseCase kParseCases[] = {
    {"12", true, 12},
    {"  12  ", true, 12},
    {"\t\n12\r\v\f", true, 12},
    {"12abc", false, 0},
    {"12 34", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {"abc", false, 0},
    {"1e3", true, 1000},
    {"1E-2", true, 0.01},
    {"2.5e+1", true, 25},
    {"1e", false, 0},  // decimal reading stops at "e"
    {"1e+", false, 0},
    {".5", true, 0.5},
    {"5.", true, 5},
    {".", false, 0},
    {"-3.9", true, -3.9},
    {"+4", true, 4},
    {"- 4", false, 0},
    {"1,5", false, 0},
    {"0x10", true, 16},
    {"0X1f", true, 31},
    {" 0x10 ", true, 16},
    {"0x1FFFFFFFF", true, 4294967295.0}, // saturates like a 32-bit strtoul
    {"-0x10", true, 4294967280.0},       // the minus negates in 32 unsigned bits
    {"0x", false, 0},
    {"0xg", false, 0},
    {"x10", false, 0},
    {"5x", false, 0},
    {"1.5x", false, 0},
    {"0x1p3", false, 0}, // no hexadecimal floating forms
    {"inf", false, 0},
    {"nan", false, 0},
    {"1e400", true, std::numeric_limits<double>::infinity()},
    {"-1e400", true, -std::numeric_limits<double>::infinity()},
    {"1e-400", true, 0},
    {std::string("12\0", 3), false, 0}, // a zero byte is not the end of the text
};

TEST(SNDataTest, NumberParsing)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE("text '" + c.text + "'");
        const SNData value(c.text);
        EXPECT_EQ(value.IsNumber(), c.parses);
        // No case parses to -1.25, so a default cannot be mistaken for a parsed zero such as that
        // of "1e-400".
        EXPECT_EQ(value.ToNumber(-1.25), c.parses ? c.value : -1.25);
    }
}

TEST(SNDataTest, ToNumberOfKinds)
{
    EXPECT_EQ(SNData(int32_t(-3)).ToNumber(), -3.0);
    EXPECT_EQ(SNData(0.25).ToNumber(), 0.25);
    // A boolean is not read as 1 or 0; it gives the default, as nil does.
    EXPECT_EQ(SNData(true).ToNumber(9), 9);
    EXPECT_EQ(SNData().ToNumber(), 0.0);
    EXPECT_TRUE(SNData(int32_t(1)).IsNumber());
    EXPECT_TRUE(SNData(1.5).IsNumber());
    EXPECT_FALSE(SNData(true).IsNumber());
    EXPECT_FALSE(SNData::MakeTable().IsNumber());
}

TEST(SNDataTest, ToIntegerTruncatesTowardZero)
{
    struct Case {
        SNData value;
        int32_t expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fraction is cut before the range matters: -2147483648.9 becomes the lowest integer
    // exactly. Text is first read as a number, so " 0x10 " gives 16. NaN has no nearest integer
    // and gives the default instead of saturating.
    const Case cases[] = {
        {SNData(3.9), 3},
        {SNData(-3.9), -3},
        {SNData("7.8"), 7},
        {SNData("-7.8"), -7},
        {SNData(" 0x10 "), 16},
        {SNData(int32_t(5)), 5},
        {SNData(2147483647.9), 2147483647},
        {SNData(-2147483648.9), -2147483647 - 1},
        {SNData(1e10), 2147483647},          // saturates
        {SNData(-1e10), -2147483647 - 1},    // saturates
        {SNData("0xFFFFFFFF"), 2147483647},  // 4294967295 saturates too
        {SNData(nan), 99},
        {SNData("abc"), 99},
        {SNData(true), 99},
        {SNData(), 99},
        {SNData::MakeTable(), 99},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Several cases expect the same result, so the index is what tells them apart in a failure
        // message.
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].value.ToInteger(99), cases[i].expected);
    }
}

TEST(SNDataTest, OnlyBooleansConvertToBoolean)
{
    // Each default is the opposite of the stored value, so returning the default would fail.
    EXPECT_TRUE(SNData(true).ToBoolean(false));
    EXPECT_FALSE(SNData(false).ToBoolean(true));
    // Integers give back whichever default is passed, so 0 is not false and 1 is not true.
    EXPECT_TRUE(SNData(int32_t(0)).ToBoolean(true));
    EXPECT_FALSE(SNData(int32_t(1)).ToBoolean(false));
    EXPECT_FALSE(SNData("true").ToBoolean());
    EXPECT_FALSE(SNData(1.0).ToBoolean());
    EXPECT_TRUE(SNData(true).IsBoolean());
    EXPECT_FALSE(SNData(int32_t(1)).IsBoolean());
}

// IsString tells whether ToString can produce text, not whether text is stored: integer 1 passes,
// although GetString on it gives an empty string.
TEST(SNDataTest, IsStringCoversTextAndNumbers)
{
    EXPECT_TRUE(SNData("a").IsString());
    EXPECT_TRUE(SNData(int32_t(1)).IsString());
    EXPECT_TRUE(SNData(1.5).IsString());
    EXPECT_FALSE(SNData(true).IsString());
    EXPECT_FALSE(SNData().IsString());
    EXPECT_FALSE(SNData::MakeTable().IsString());
    EXPECT_FALSE(SNData(LuaRef()).IsString());
}

// Tables -------------------------------------------------------------------------------

TEST(SNDataTest, CopiesShareElementValuesButNotKeys)
{
    SNData a;
    a["x"] = int32_t(1);
    a[0u] = "zero";
    // The copy gets its own lists of keys and indexes, but the entries in them point to the same
    // cells as those of a.
    SNData b = a;

    // Assigning through the reference changes the value inside the shared cell, so a sees 2 as
    // well.
    SNData& x = b["x"];
    x = int32_t(2);
    b[0u] = "changed";
    EXPECT_EQ(a.Find("x").ToInteger(), 2);
    EXPECT_EQ(a.At(0).ToString(), "changed");

    // New entries go into the lists of b alone: index 3 grows b to 4 elements, while a stays at 1.
    b["y"] = int32_t(3);
    b[3u] = int32_t(4);
    EXPECT_TRUE(a.Find("y").IsNil());
    EXPECT_EQ(a.NamedSize(), 1u);
    EXPECT_EQ(a.ArraySize(), 1u);
    EXPECT_EQ(b.ArraySize(), 4u);

    SNData c;
    c = a; // assignment shares the same way
    c["x"] = int32_t(5);
    EXPECT_EQ(a.Find("x").ToInteger(), 5);
}

TEST(SNDataTest, IndexGrowsWithDistinctNilCells)
{
    SNData value;
    // Writing to index 2 of a nil value turns it into a table and fills indexes 0 and 1 with nil.
    value[2u] = int32_t(7);
    ASSERT_TRUE(value.IsTable());
    ASSERT_EQ(value.ArraySize(), 3u);
    EXPECT_TRUE(value.At(0).IsNil());
    EXPECT_TRUE(value.At(1).IsNil());
    EXPECT_EQ(value.At(2).ToInteger(), 7);

    // If the filled gap used one common nil cell, this write would show up at index 1 too.
    value[0u] = int32_t(1);
    EXPECT_TRUE(value.At(1).IsNil());
    EXPECT_FALSE(value.Array()[0].SharesWith(value.Array()[1]));
    EXPECT_TRUE(value.At(3).IsNil()); // reading past the end adds nothing
    EXPECT_EQ(value.ArraySize(), 3u);
}

TEST(SNDataTest, TableAccessReplacesOtherKinds)
{
    SNData text("discarded");
    // The access alone has the effect, without an assignment: the text is dropped, the value
    // becomes a table, and "a" gets a nil cell.
    text["a"];
    ASSERT_TRUE(text.IsTable());
    EXPECT_EQ(text.NamedSize(), 1u);
    EXPECT_TRUE(text.Find("a").IsNil());
    EXPECT_EQ(text.ArraySize(), 0u);

    SNData number(3.5);
    number[1u];
    ASSERT_TRUE(number.IsTable());
    EXPECT_EQ(number.ArraySize(), 2u);
}

TEST(SNDataTest, FindNeverChangesTheValue)
{
    const SNData number(2.5);
    EXPECT_TRUE(number.Find("a").IsNil());
    EXPECT_EQ(number.GetKind(), SNData::KIND_NUMBER);
    EXPECT_EQ(number.ToNumber(), 2.5);
    // The addresses are compared because a miss returns a reference to one common nil value, not
    // to a temporary.
    EXPECT_EQ(&number.Find("a"), &SNData::Nil());

    SNData table;
    table["present"] = true;
    const SNData& constTable = table;
    EXPECT_TRUE(constTable.Find("missing").IsNil());
    EXPECT_EQ(table.NamedSize(), 1u);
    EXPECT_TRUE(constTable.Find("present").ToBoolean());
    EXPECT_EQ(SNData().ArraySize(), 0u);
    EXPECT_TRUE(SNData().Named().empty());
}

TEST(SNDataTest, NamedPartIsOrderedByBytes)
{
    SNData table;
    // The keys go in unsorted, so the order read back comes from the table and not from insertion.
    for (const char* key : {"b", "\xC3\xA9", "a", "B", ""})
        table[key] = key;
    std::vector<std::string> keys;
    for (const auto& entry : table.Named())
        keys.push_back(entry.first);
    // Bytes compare as unsigned: "B" (0x42) comes before "a" (0x61), and 0xC3 comes last, where a
    // signed comparison would put it before "B".
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a", "b", "\xC3\xA9"}));
}

TEST(SNDataTest, AssigningAValueFromOwnCellIsSafe)
{
    SNData outer;
    outer["inner"]["leaf"] = int32_t(9);
    // Replacing the old table destroys the cell that the source lives in, so the source's content
    // must be secured before the old content is released.
    outer = outer.Find("inner"); // the only holder of that cell is outer itself
    EXPECT_EQ(outer.Find("leaf").ToInteger(), 9);

    SNData list;
    list[0u][0u] = "deep";
    // The same hazard with a move: the source is an element of the list being replaced.
    list = std::move(list[0u]);
    EXPECT_EQ(list.At(0).ToString(), "deep");

    SNData self("same");
    const SNData& alias = self;
    self = alias;
    EXPECT_EQ(self.ToString(), "same");
}

TEST(SNDataTest, MoveLeavesNilAndClearReleases)
{
    SNData table;
    table["k"] = "v";
    SNData moved(std::move(table));
    EXPECT_TRUE(table.IsNil()); // NOLINT(bugprone-use-after-move): moved-from is nil
    EXPECT_EQ(moved.Find("k").ToString(), "v");

    moved.Clear();
    EXPECT_TRUE(moved.IsNil());
    EXPECT_EQ(moved.NamedSize(), 0u);
}

TEST(SNDataTest, CellsOutliveTheTableThatMadeThem)
{
    SNData::Cell kept;
    {
        SNData table;
        table["k"] = int32_t(5);
        // The handle is copied out of the table, so table and test each hold one share; once the
        // table is gone the cell lives on with a count of 1.
        kept = table.Named().at("k");
        EXPECT_EQ(kept.ShareCount(), 2);
    }
    EXPECT_EQ(kept.ShareCount(), 1);
    EXPECT_EQ(kept->ToInteger(), 5);
}

// Collects debug messages while it is in scope. The sink is given this object's address as its
// context, so the destructor must remove it before the object is gone.
struct Capture {
    std::vector<std::string> messages;
    Capture() { Platform::SetDebugSink(&Capture::Receive, this); }
    ~Capture() { Platform::SetDebugSink(nullptr, nullptr); }
    static void Receive(void* context, const char* text)
    {
        // The context pointer is the only way back to the object, as a static function has no
        // this. The text is copied into the list.
        static_cast<Capture*>(context)->messages.emplace_back(text);
    }
};

TEST(SNDataTest, HugeIndexIsRefusedWithAMessage)
{
    Capture capture;
    SNData table;
    // Grows the table to its full 1048576 entries; the next index up is already refused.
    table[SNData::kMaxArrayLength - 1] = true; // the last index allowed
    EXPECT_EQ(table.ArraySize(), SNData::kMaxArrayLength);
    EXPECT_TRUE(capture.messages.empty());

    // A refused access still returns a value that can be written, but it is not part of the table:
    // the text is gone at the next access. Adding 1 to this index would wrap to 0 in 32 bits.
    SNData& scratch = table[0xFFFFFFFFu];
    scratch = "lost";
    EXPECT_EQ(table.ArraySize(), SNData::kMaxArrayLength);
    EXPECT_TRUE(table[0xFFFFFFFFu].IsNil());
    // One message for each of the two refused accesses, the write and the read.
    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_EQ(capture.messages[0],
              "[SNData]:array index 4294967295 is beyond the limit of 1048576 entries, ignored");
}

// Objects ------------------------------------------------------------------------------

std::vector<int32_t> g_released;
// The hook carries no context argument, so the released numbers go to a global list, which the
// test empties first.
void RecordRelease(int32_t ref)
{
    g_released.push_back(ref);
}

TEST(SNDataTest, ObjectCopiesShareOneScriptValue)
{
    g_released.clear();
    LuaObj::SetReleaseHook(&RecordRelease);
    {
        SNData value(LuaRef::Make(17));
        {
            SNData copy = value;
            SNData table;
            table["o"] = copy;
            EXPECT_EQ(value.ToObject()->GetRef(), 17);
            EXPECT_EQ(value.ToObject().ShareCount(), 4); // value, copy, cell, this temporary
        }
        EXPECT_TRUE(g_released.empty());
        // A value that is not an object gives an empty handle, not a handle to a nil reference.
        EXPECT_TRUE(SNData(1.0).ToObject().IsEmpty());
    }
    // The hook must stay until the block above has ended, because the last holder releases 17
    // there; removed earlier, it would record nothing.
    LuaObj::SetReleaseHook(nullptr);
    EXPECT_EQ(g_released, std::vector<int32_t>{17});
}

} // namespace
} // namespace Sarnic
