#include "script/DataConversion.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptTest.h"

namespace Sarnic {
namespace {

using Messages = std::vector<std::string>;

class DataConversionTest : public Test::ScriptTest {
protected:
    // The script value of the expression, converted.
    SNData FromScript(const std::string& expression)
    {
        // The global keeps the original reachable after the pop below, so later checks can compare
        // it with conv_back.
        Run("conv_value = " + expression);
        lua_getglobal(state, "conv_value");
        SNData value;
        ToData(state, -1, value);
        lua_pop(state, 1);
        return value;
    }
    // Pushes the value as the global conv_back.
    void ToScript(const SNData& value)
    {
        PushData(state, value);
        lua_setglobal(state, "conv_back");
    }
    bool ScriptIsTrue(const std::string& expression) { return Eval(expression).ToBoolean(); }

    void TearDown() override
    {
        // Runs before the base class teardown because it still needs a working script state.
        Run("conv_value = nil conv_back = nil");
        ScriptTest::TearDown();
    }
};

TEST_F(DataConversionTest, ScalarsFromScript)
{
    EXPECT_TRUE(FromScript("nil").IsNil());
    EXPECT_EQ(FromScript("false").GetKind(), SNData::KIND_BOOLEAN);
    EXPECT_FALSE(FromScript("false").ToBoolean());
    const SNData number = FromScript("2");
    EXPECT_EQ(number.GetKind(), SNData::KIND_NUMBER); // never the integer kind
    EXPECT_EQ(number.ToNumber(), 2.0);
    const SNData bytes = FromScript("'a\\0b'");
    EXPECT_EQ(bytes.GetKind(), SNData::KIND_STRING);
    // The explicit length keeps the embedded zero; built from the literal alone, the expected
    // string would end after "a".
    EXPECT_EQ(bytes.ToString(), std::string("a\0b", 3));
    // A missing value is nil.
    SNData missing("replaced");
    // One slot past the top holds no value. The target starts as a string, which shows that the
    // conversion overwrites old content.
    ToData(state, Top() + 1, missing);
    EXPECT_TRUE(missing.IsNil());
}

TEST_F(DataConversionTest, ScriptSequenceKeepsItsIndices)
{
    const SNData table = FromScript("{10, 20, a = 'x'}");
    ASSERT_TRUE(table.IsTable());
    // Lua keys 1 and 2 are not shifted down, so the array has three entries and entry 0 is nil.
    ASSERT_EQ(table.ArraySize(), 3u);
    EXPECT_TRUE(table.At(0).IsNil());
    EXPECT_EQ(table.At(1).ToInteger(), 10);
    EXPECT_EQ(table.At(2).ToInteger(), 20);
    EXPECT_EQ(table.NamedSize(), 1u);
    EXPECT_EQ(table.Find("a").ToString(), "x");

    // Back in the script: keys 1, 2 and a, and no key 0.
    ToScript(table);
    EXPECT_TRUE(ScriptIsTrue("conv_back[1] == 10 and conv_back[2] == 20 and conv_back.a == 'x'"));
    // The nil entry 0 must not turn into a key on the way back; the count below confirms exactly
    // three keys.
    EXPECT_TRUE(ScriptIsTrue("conv_back[0] == nil and next(conv_back, nil) ~= nil"));
    EXPECT_TRUE(ScriptIsTrue("(function() local n = 0 for _ in pairs(conv_back) do n = n + 1 end "
                             "return n == 3 end)()"));
}

TEST_F(DataConversionTest, KeysWithoutAPlaceAreSkipped)
{
    const SNData table = FromScript("{[true] = 1, [{}] = 2, [-1] = 3, [0] = 'zero', b = 4}");
    // Only key 0 counts as an index here. The boolean, table and negative keys are dropped without
    // a message.
    EXPECT_EQ(table.ArraySize(), 1u);
    EXPECT_EQ(table.At(0).ToString(), "zero");
    EXPECT_EQ(table.NamedSize(), 1u);
    EXPECT_EQ(table.Find("b").ToInteger(), 4);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(DataConversionTest, OnlyIntegerNumberKeysAreIndices)
{
    // Whichever order the traversal takes, 1.4 never lands on entry 1.
    for (const char* expression : {"{[1] = 'one', [1.4] = 'x'}", "{[1.4] = 'x', [1] = 'one'}",
                                   "{[2.0] = 'two', [0.5] = 'x'}"}) {
        const SNData table = FromScript(expression);
        EXPECT_EQ(table.NamedSize(), 0u) << expression;
        // Tells the third expression from the first two: key 2.0 is a whole number and gives
        // entries 0 to 2, while key 1 gives entries 0 and 1. Keys 1.4 and 0.5 are neither rounded
        // to an index nor kept as names.
        const bool two = table.ArraySize() == 3u;
        EXPECT_EQ(table.At(two ? 2 : 1).ToString(), two ? "two" : "one") << expression;
        EXPECT_EQ(table.ArraySize(), two ? 3u : 2u) << expression;
    }
}

TEST_F(DataConversionTest, HugeIndexIsSkippedWithAMessage)
{
    const SNData table = FromScript("{[2000000] = 1, [3] = 'kept'}");
    // Entries 0 to 3 remain, so the skipped index did not enlarge the array.
    EXPECT_EQ(table.ArraySize(), 4u);
    EXPECT_EQ(table.At(3).ToString(), "kept");
    EXPECT_EQ(capture.Take(), Messages{"script table index 2000000 is beyond the array limit "
                                       "1048576: entry skipped"});
}

// Found by fuzzing: the last index a value holds is kept and the first beyond it is reported
// by the conversion, not lost silently in the value.
TEST_F(DataConversionTest, ArrayLimitIsTheLengthAValueHolds)
{
    const SNData table = FromScript("{[1048575] = 'last', [1048576] = 'beyond'}");
    // Indices 0 to 1048575 make 1048576 entries, so index 1048575 is the last that fits.
    ASSERT_EQ(table.ArraySize(), 1048576u);
    EXPECT_EQ(table.At(1048575).ToString(), "last");
    EXPECT_EQ(capture.Take(), Messages{"script table index 1048576 is beyond the array limit "
                                       "1048576: entry skipped"});
}

// Found by fuzzing: a table shared at every level is reached 2^40 times. Past the value
// limit its tables stay references, so the conversion ends and nothing is lost.
TEST_F(DataConversionTest, SharedTablesStopAtTheValueLimit)
{
    Run("conv_shared = {} for i = 1, 40 do conv_shared = {conv_shared, conv_shared} end");
    const SNData value = FromScript("conv_shared");
    EXPECT_EQ(capture.Take(),
              Messages{"script value holds more than 65536 values, the most the engine copies: "
                       "its further tables pass as references, not copied"});
    ToScript(value);
    EXPECT_TRUE(ScriptIsTrue("(function() local a, b = conv_back, conv_shared "
                             "while a ~= b do a, b = a[1], b[1] end return a == b end)()"));
    Run("conv_shared = nil");
}

// The conversion of a method's argument, as a script hands it over from the line it runs.
int TakeValue(lua_State* state)
{
    ToData(state, 1, *static_cast<SNData*>(lua_touserdata(state, lua_upvalueindex(1))));
    return 0;
}

// Value 1 is the outer table, then its numbers in index order, then the inner table: at the
// limit that table is still copied (and its string, a value past the limit, with it), one
// value later it crosses as itself, said once with the script's line.
TEST_F(DataConversionTest, TheTableAtTheValueLimitIsCopiedTheNextPassesAsItself)
{
    struct Case {
        long numbers;
        bool copied;
    };
    const long last = kMaxConvertedValues;
    for (const Case& c : {Case{last - 2, true}, Case{last - 1, false}}) {
        const std::string inner = std::to_string(c.numbers + 1);
        Run("conv_inner = {'x'} conv_value = {} for i = 1, " + std::to_string(c.numbers) +
            " do conv_value[i] = i end conv_value[" + inner + "] = conv_inner");
        SNData value;
        lua_pushlightuserdata(state, &value);
        lua_pushcclosure(state, &TakeValue, 1);
        lua_setglobal(state, "conv_take");
        const std::string call = "conv_take(conv_value)";
        ASSERT_EQ(luaL_loadbuffer(state, call.data(), call.size(), "@limit.lua"), 0);
        ASSERT_EQ(lua_pcall(state, 0, 0, 0), 0);
        EXPECT_EQ(value.ArraySize(), size_t(c.numbers + 2)) << c.numbers;
        EXPECT_EQ(value.At(c.numbers).ToNumber(), double(c.numbers)) << c.numbers;
        EXPECT_EQ(value.At(c.numbers + 1).IsTable(), c.copied) << c.numbers;
        ToScript(value);
        EXPECT_EQ(ScriptIsTrue("rawequal(conv_back[" + inner + "], conv_inner)"), !c.copied);
        EXPECT_TRUE(ScriptIsTrue("conv_back[" + inner + "][1] == 'x'")) << c.numbers;
        EXPECT_EQ(capture.Take(),
                  c.copied ? Messages{}
                           : Messages{"limit.lua:1: script value holds more than 65536 values, "
                                      "the most the engine copies: its further tables pass as "
                                      "references, not copied"});
        Run("conv_inner = nil conv_take = nil");
    }
}

TEST_F(DataConversionTest, FunctionsAndUserdataCrossAsTheSameValue)
{
    const SNData function = FromScript("print");
    EXPECT_TRUE(function.IsObject());
    ToScript(function);
    EXPECT_TRUE(ScriptIsTrue("conv_back == print"));

    const SNData proxy = FromScript("newproxy()");
    EXPECT_TRUE(proxy.IsObject());
    ToScript(proxy);
    // conv_value still holds the userdata, so equality means the same object came back, not a
    // copy.
    EXPECT_TRUE(ScriptIsTrue("conv_back == conv_value"));
}

TEST_F(DataConversionTest, TableInsideItselfCrossesAsAReference)
{
    const SNData table = FromScript("(function() local t = {n = 1} t.self = t return t end)()");
    ASSERT_TRUE(table.IsTable());
    EXPECT_EQ(table.Find("n").ToInteger(), 1);
    // The inner link is a reference to the original table, while the outer table is rebuilt on the
    // way back. That is why conv_back.self equals conv_value but conv_back does not.
    EXPECT_TRUE(table.Find("self").IsObject());
    ToScript(table);
    EXPECT_TRUE(ScriptIsTrue("conv_back.self == conv_value and conv_back ~= conv_value"));
}

TEST_F(DataConversionTest, DeepNestingNeverOverflows)
{
    Run("local t = {} conv_value = t for i = 1, 5000 do t.next = {} t = t.next end");
    // The script has set conv_value itself with statements, which FromScript cannot take, so the
    // conversion is done by hand.
    lua_getglobal(state, "conv_value");
    SNData deep;
    ToData(state, -1, deep);
    lua_pop(state, 1);
    const SNData* level = &deep;
    int depth = 0;
    while (level->IsTable()) {
        // The pointer steps through entries inside deep without copying, which holds only while
        // deep stays unchanged.
        level = &level->Find("next");
        ++depth;
    }
    EXPECT_EQ(depth, kMaxTableDepth);
    EXPECT_TRUE(level->IsObject()); // the rest stays in the script, by reference

    // The other way, tables deeper than the limit end in nil with one message.
    SNData value = SNData::MakeTable();
    SNData* inner = &value;
    // Indexing by a new name creates the entry, and indexing that entry in turn makes it a table,
    // so the chain ends up well past the limit.
    for (int i = 0; i < kMaxTableDepth + 50; ++i)
        inner = &(*inner)["next"];
    (*inner)["leaf"] = SNData(1);
    ToScript(value);
    EXPECT_EQ(capture.Take(),
              Messages{"value table nested too deeply for a script: passed as nil"});
}

TEST_F(DataConversionTest, ValuesToScript)
{
    SNData table = SNData::MakeTable();
    // Unsigned keys address the array part and strings the named part. Unlike a nil entry 0, this
    // one has a value and so arrives as key 0.
    table[0u] = SNData("first");
    table[1u] = SNData(int32_t(5));
    table["name"] = SNData(true);
    // Setting entry 2 leaves entries 0 and 1 nil, and nil entries do not become keys in the
    // script.
    table["inner"][2u] = SNData(2.5);
    ToScript(table);
    EXPECT_TRUE(ScriptIsTrue("conv_back[0] == 'first' and conv_back[1] == 5 and "
                             "conv_back[2] == nil and conv_back.name == true"));
    EXPECT_TRUE(ScriptIsTrue("conv_back.inner[2] == 2.5 and conv_back.inner[0] == nil"));
    // math.type exists only from Lua 5.3 on; without it there is no separate integer type to see,
    // so the int32_t arrives as a plain number.
    EXPECT_TRUE(ScriptIsTrue("math.type == nil and type(conv_back[1]) == 'number'"));

    // An empty reference has no object to push and becomes nil.
    ToScript(SNData(LuaRef()));
    EXPECT_TRUE(ScriptIsTrue("conv_back == nil"));
    ToScript(SNData(std::string("a\0b", 3)));
    EXPECT_TRUE(ScriptIsTrue("conv_back == 'a\\0b'"));
    ToScript(SNData::MakeTable());
    EXPECT_TRUE(ScriptIsTrue("type(conv_back) == 'table' and next(conv_back) == nil"));
}

} // namespace
} // namespace Sarnic
