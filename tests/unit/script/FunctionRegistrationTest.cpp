/*
 * Runs short Lua snippets on registered engine objects and checks how values cross between script
 * and C++, and which error a wrong argument raises. Before each test the fixture registers the
 * classes, then puts two Probe objects and a Stranger into the globals p, q and s. A snippet sets
 * a value through a method; the test reads it back through the script with Call, or straight from
 * the fields of the C++ object. Failing snippets are judged by the messages they leave in the
 * capture. Several tests also compare the stack height before and after.
 */
#include "script/FunctionRegistration.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "References.h"
#include "ScriptTest.h"
#include "TestObjects.h"
#include "script/LuaRefs.h"

namespace Sarnic {
namespace {

using Test::Probe;
using Test::MakeRef;
using Test::RegisterTestClasses;
using Test::Stranger;

using Messages = std::vector<std::string>;

// The fixture holds its own references to the three objects, so their fields can be read after a
// snippet has run, whatever the script did with its globals.
class FunctionRegistrationTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // Must come before the pushes below, so that p, q and s find their class tables.
        RegisterTestClasses();
        SetGlobal("p", probe.get());
        SetGlobal("q", other.get());
        SetGlobal("s", stranger.get());
    }
    void TearDown() override
    {
        // Drops the script's names for the three objects while the base fixture is still set up.
        Run("p = nil q = nil s = nil");
        ScriptTest::TearDown();
    }

    void SetGlobal(const char* name, Object* object)
    {
        // The push leaves one value and lua_setglobal takes it off again, so the stack stays
        // level.
        PushObject(state, object);
        lua_setglobal(state, name);
    }

    // Runs the code as a function and answers its first count results.
    std::vector<SNData> Call(const std::string& code, int count)
    {
        // With a count of 0 the vector is empty, so callers that ask for no results must not index
        // the answer.
        std::vector<SNData> results(static_cast<size_t>(count));
        const int top = Top();
        engine().CallFunction(engine().CompileString(code.c_str()), count, results.data());
        ExpectStackAt(top);
        return results;
    }

    // GoogleTest makes a new fixture for each test, so each one starts with untouched objects.
    const RefPtr<Probe> probe = MakeRef<Probe>();
    const RefPtr<Probe> other = MakeRef<Probe>();
    const RefPtr<Stranger> stranger = MakeRef<Stranger>();
};

// The cases share one probe and run in order, so a value set by one is still there for the next.
// The field checks after the loop rely on this: they see what the last SetUnsigned and SetColor
// left behind.
TEST_F(FunctionRegistrationTest, ScalarConversions)
{
    struct Case {
        const char* code;
        SNData expected;
    };
    // Unsigned results reach the script as signed 32-bit numbers: 4294967295 comes back as
    // 4294967295 - 4294967296 = -1, and 0x80FF0000, which is 2164195328, as -2130771968. A byte
    // keeps the low eight bits, so 300 gives 300 - 256 = 44. Flags follow Lua's rule that only nil
    // and false are false, so 0 and the empty string set the flag. Sum adds its two arguments to
    // the stored int: 1 + 2 + 3 = 6.
    const Case cases[] = {
        {"p:SetInt(2.0) return p:GetInt()", SNData(2.0)},
        {"p:SetInt('12') return p:GetInt()", SNData(12.0)},
        {"p:SetInt(-7) return p:GetInt()", SNData(-7.0)},
        // One conversion in both builds: nearest, ties to even, saturated, NaN as 0.
        {"p:SetInt(2.7) return p:GetInt()", SNData(3.0)},
        {"p:SetInt('2.7') return p:GetInt()", SNData(3.0)},
        {"p:SetInt(2.5) return p:GetInt()", SNData(2.0)},
        {"p:SetInt(3.5) return p:GetInt()", SNData(4.0)},
        {"p:SetInt(-2.5) return p:GetInt()", SNData(-2.0)},
        {"p:SetInt(-2.7) return p:GetInt()", SNData(-3.0)},
        {"p:SetInt(1e20) return p:GetInt()", SNData(2147483647.0)},
        {"p:SetInt(-1e20) return p:GetInt()", SNData(-2147483648.0)},
        {"p:SetInt(2147483648) return p:GetInt()", SNData(2147483647.0)},
        {"p:SetInt(0/0) return p:GetInt()", SNData(0.0)},
        {"p:SetUnsigned(-1) return p:GetUnsigned()", SNData(-1.0)},
        {"p:SetUnsigned(1e20) return p:GetUnsigned()", SNData(-1.0)},
        {"p:SetByte(300) return p:GetByte()", SNData(44.0)},
        {"p:SetUnsigned(4294967295) return p:GetUnsigned()", SNData(-1.0)},
        {"p:SetUnsigned(2147483648) return p:GetUnsigned()", SNData(-2147483648.0)},
        {"p:SetColor(0x80FF0000) return p:GetColor()", SNData(-2130771968.0)},
        {"p:SetFlag(0) return p:GetFlag()", SNData(true)},
        {"p:SetFlag('') return p:GetFlag()", SNData(true)},
        {"p:SetFlag(nil) return p:GetFlag()", SNData(false)},
        {"p:SetFlag(true) p:SetFlag() return p:GetFlag()", SNData(false)},
        {"p:SetText(42) return p:GetText()", SNData("42")},
        {"p:SetName('x y') return p:GetName()", SNData("x y")},
        {"p:SetName(1.5) return p:GetName()", SNData("1.5")},
        {"return p:Describe()", SNData("probe")},
        {"return p:BaseValue()", SNData(7.0)},
        {"p:SetInt(1) return p:Sum(2, 3)", SNData(6.0)},
        {"return TestAdd(2, 3, 'ignored')", SNData(5.0)},
        {"return p:AsBase():Describe()", SNData("probe")},
    };
    for (const Case& c : cases) {
        const SNData result = Call(c.code, 1)[0];
        // The kind is compared as well as the text, so SetText(42) has to come back as a string
        // and not as a number that prints the same.
        EXPECT_EQ(result.GetKind(), c.expected.GetKind()) << c.code;
        EXPECT_EQ(result.ToString(), c.expected.ToString()) << c.code;
    }
    // The field holds the full unsigned value, although the script saw -2147483648 for it.
    EXPECT_EQ(probe->unsignedValue, 2147483648u);
    EXPECT_EQ(probe->color.Value(), 0x80FF0000u);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(FunctionRegistrationTest, NullTextResultIsNilAndBytesSurvive)
{
    EXPECT_TRUE(Call("return p:GetText()", 1)[0].IsNil());
    // The doubled backslash leaves the escape for Lua to resolve. A real zero byte here would end
    // the code early, because Call passes it on as a C string.
    Call("p:SetName('a\\0b')", 0);
    // The length 3 is given because a std::string made from the bare literal would stop at the
    // zero byte.
    EXPECT_EQ(probe->name, std::string("a\0b", 3));
    EXPECT_EQ(Call("return #p:GetName()", 1)[0].ToInteger(), 3);
}

TEST_F(FunctionRegistrationTest, GeometryTakesAndGivesSeveralValues)
{
    // One point parameter takes two script arguments, so the flag that follows it is the third.
    Call("p:SetPoint(3, 4)", 0);
    EXPECT_EQ(probe->point, Type::SNPoint(3, 4));
    EXPECT_FALSE(probe->flag); // a missing flag is false
    Call("p:SetPoint(5, 6, 0)", 0);
    EXPECT_TRUE(probe->flag); // 0 is a true value in scripts

    std::vector<SNData> point = Call("return p:GetPoint()", 2);
    EXPECT_EQ(point[0].ToInteger(), 5);
    EXPECT_EQ(point[1].ToInteger(), 6);

    Call("p:SetSize(7, 8) p:SetRect(1, 2, 3, 4)", 0);
    EXPECT_EQ(probe->size, Type::SNSize(7, 8));
    EXPECT_EQ(probe->rect, Type::SNRect(1, 2, 3, 4));
    std::vector<SNData> rect = Call("return p:GetRect()", 4);
    // Each value gets its own decimal place, so one comparison checks values and order: 1, 2, 3, 4
    // gives 1234, while swapping the first two would give 2134.
    EXPECT_EQ(rect[0].ToInteger() * 1000 + rect[1].ToInteger() * 100 + rect[2].ToInteger() * 10 +
                  rect[3].ToInteger(),
              1234);
    std::vector<SNData> size = Call("return p:GetSize()", 2);
    EXPECT_EQ(size[0].ToInteger() * 10 + size[1].ToInteger(), 78);
}

TEST_F(FunctionRegistrationTest, GettersStartFromTheDefault)
{
    EXPECT_TRUE(Call("return p:ReadData()", 1)[0].IsNil());
    std::vector<SNData> point = Call("return p:ReadPoint()", 2);
    EXPECT_EQ(point[0].ToInteger() + point[1].ToInteger(), 0);
    EXPECT_EQ(Call("return p:ReadName()", 1)[0].ToString(), "");
    EXPECT_EQ(Call("return p:ReadColor()", 1)[0].ToInteger(), 0);

    // The fields are written directly, so the reads below depend on the getters alone and not on a
    // setter's conversion.
    probe->point = Type::SNPoint(2, 3);
    probe->name = "n";
    probe->color = Type::tagARGB(0x10);
    point = Call("return p:ReadPoint()", 2);
    EXPECT_EQ(point[0].ToInteger() * 10 + point[1].ToInteger(), 23);
    EXPECT_EQ(Call("return p:ReadName()", 1)[0].ToString(), "n");
    EXPECT_EQ(Call("return p:ReadColor()", 1)[0].ToInteger(), 0x10);
}

TEST_F(FunctionRegistrationTest, ValuesAndHandles)
{
    Call("p:SetData({1, x = 2})", 0);
    // The size counts the entry with the key x as well as the numbered one.
    EXPECT_EQ(probe->data.ArraySize(), 2u);
    EXPECT_EQ(probe->data.At(1).ToInteger(), 1);
    EXPECT_EQ(probe->data.Find("x").ToInteger(), 2);
    // The comparison is made inside the script, so the stored value has to turn back into a table
    // that Lua can index by number and by name.
    EXPECT_TRUE(Call("local t = p:GetData() return t[1] == 1 and t.x == 2", 1)[0].ToBoolean());
    EXPECT_TRUE(Call("p:SetData(print) return p:GetData() == print", 1)[0].ToBoolean());

    Call("p:Keep(function() return 9 end)", 0);
    SNData result;
    // The snippet that created the function has ended by now; the handle alone has to keep it
    // callable.
    EXPECT_TRUE(engine().CallFunction(probe->handler, 1, &result));
    EXPECT_EQ(result.ToInteger(), 9);
    Call("p:Keep()", 0);
    // A missing argument gives a handle that refers to nil, which is not the same as an empty
    // handle.
    EXPECT_TRUE(IsNilRef(probe->handler));
    EXPECT_FALSE(probe->handler.IsEmpty());
}

TEST_F(FunctionRegistrationTest, ObjectParametersAndResults)
{
    // A null object pointer reaches the script as nil.
    EXPECT_TRUE(Call("return p:GetLink()", 1)[0].IsNil());
    Call("p:Link(q)", 0);
    EXPECT_EQ(probe->link.get(), other.get());
    // Each push is a new script object for the same engine object.
    EXPECT_TRUE(Call("return p:GetLink() ~= q and p:GetLink():GetType() == 'Probe'", 1)[0]
                    .ToBoolean());
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(FunctionRegistrationTest, WrongArgumentsRaiseOneClearError)
{
    struct Case {
        const char* code;
        const char* message;
    };
    // In a colon call the object is not counted, so the string in p:SetInt('x') is argument #1
    // although it lies second on the stack. With a full stop the first value is taken as the
    // object and is itself #1. The object is checked before the other arguments: p.Sum() complains
    // about the missing Probe, not about the missing numbers.
    const Case cases[] = {
        {"p:SetInt('x')", "bad argument #1 to 'SetInt' (number expected, got string)"},
        {"p:SetInt()", "bad argument #1 to 'SetInt' (number expected, got no value)"},
        {"p:SetInt({})", "bad argument #1 to 'SetInt' (number expected, got table)"},
        {"p:SetText(nil)", "bad argument #1 to 'SetText' (string expected, got nil)"},
        {"p:SetName(true)", "bad argument #1 to 'SetName' (string expected, got boolean)"},
        {"p:SetPoint(1)", "bad argument #2 to 'SetPoint' (number expected, got no value)"},
        {"p:SetRect(1, 2, 3)", "bad argument #4 to 'SetRect' (number expected, got no value)"},
        {"p:Sum(1)", "bad argument #2 to 'Sum' (number expected, got no value)"},
        {"TestAdd(1, 'x')", "bad argument #2 to 'TestAdd' (number expected, got string)"},
        // A full stop instead of a colon.
        {"p.GetInt()", "bad argument #1 to 'GetInt' (Probe expected, got no value)"},
        {"p.GetInt(5)", "bad argument #1 to 'GetInt' (Probe expected, got number)"},
        {"p.Sum()", "bad argument #1 to 'Sum' (Probe expected, got no value)"},
        {"p.ReadName({})", "bad argument #1 to 'ReadName' (Probe expected, got table)"},
        // Object parameters must be live engine objects of the class.
        {"p:Link(5)", "bad argument #1 to 'Link' (Probe expected, got number)"},
        {"p:Link(s)", "bad argument #1 to 'Link' (Probe expected, got userdata)"},
        {"p:Link(newproxy())", "bad argument #1 to 'Link' (Probe expected, got userdata)"},
        // Methods taken from one class and used on another object.
        {"getmetatable(p).GetInt(s)", "bad argument #1 to 'GetInt' (Probe expected, got userdata)"},
        {"getmetatable(s).GetID(p)",
         "bad argument #1 to 'GetID' (Stranger expected, got userdata)"},
        {"getmetatable(p).GetInt(newproxy(true))",
         "bad argument #1 to 'GetInt' (Probe expected, got userdata)"},
    };
    for (const Case& c : cases) {
        const int top = Top();
        // Throws away earlier messages, so that the comparison below sees those of this case only.
        capture.Take();
        engine().RunString("", c.code);
        // Comparing the whole list also proves that there is exactly one message. The code is its
        // own chunk name in the message, which holds for one line of up to 43 characters; a longer
        // one is cut there and ends in dots, as in the next test.
        EXPECT_EQ(capture.Take(),
                  Messages{std::string("[string \"") + c.code + "\"]:1: " + c.message})
            << c.code;
        ExpectStackAt(top);
    }
    // The refused Link calls must not have changed the probe.
    EXPECT_EQ(probe->link.get(), nullptr);
}

// The borrowed table lets the colon call find GetInt, so the method itself has to notice the wrong
// object. Lua words this as a bad self, since the object of a colon call has no argument number.
TEST_F(FunctionRegistrationTest, ForeignUserdataWithAClassTableIsNeverRead)
{
    // debug.setmetatable can give any userdata a class table, also the "__gc" of one.
    EXPECT_EQ(Run("local u = newproxy() debug.setmetatable(u, getmetatable(p)) u:GetInt()"),
              Messages{"[string \"local u = newproxy() debug.setmetatable(u, ...\"]:"
                       "1: calling 'GetInt' on bad self (Probe expected, got userdata)"});
    // An engine object of another class given this class's table.
    EXPECT_EQ(Run("local t = s debug.setmetatable(t, getmetatable(p)) t:GetInt()"),
              Messages{"[string \"local t = s debug.setmetatable(t, getmetata...\"]:"
                       "1: calling 'GetInt' on bad self (Probe expected, got userdata)"});
    // t was the same userdata as s, so s still carries the Probe table and gets its own back here.
    Run("debug.setmetatable(s, debug.getregistry().Stranger)");
    // A full collection takes the proxy u, which nothing refers to now, and so runs the finalizer
    // that it borrowed from the class table.
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_TRUE(capture.Take().empty());
}

// The pointer is that of a real Probe, yet it is refused because it comes as light userdata. The
// message names '?' because the call comes from C and no script code gives the function a name.
TEST_F(FunctionRegistrationTest, LightUserdataIsNoObject)
{
    const int top = Top();
    lua_getglobal(state, "p");
    lua_getfield(state, -1, "GetInt");
    lua_remove(state, -2);
    lua_pushlightuserdata(state, probe.get());
    // The failed call replaces function and argument with one message, so a single pop is enough
    // afterwards.
    EXPECT_NE(lua_pcall(state, 1, 1, 0), 0);
    EXPECT_STREQ(lua_tostring(state, -1), "bad argument #1 to '?' (Probe expected, got userdata)");
    lua_pop(state, 1);
    ExpectStackAt(top);
}

// Arguments with destructors are built only after every check passed: a wrong number after
// a long string or a table leaks nothing (LeakSanitizer checks the native run).
TEST_F(FunctionRegistrationTest, FailedCheckAfterAStringOrTableLeaksNothing)
{
    // The text is 200 bytes long, so a std::string built from it would need heap memory and a leak
    // could show.
    const Messages renamed = Run("p:Rename(string.rep('long text ', 20), 'x')");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_NE(renamed[0].find("bad argument #2 to 'Rename' (number expected, got string)"),
              std::string::npos);
    const Messages filled = Run("p:Fill({string.rep('x', 100), y = {1, 2, 3}}, {})");
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_NE(filled[0].find("bad argument #2 to 'Fill' (number expected, got table)"),
              std::string::npos);
    // Neither method ran: the good first argument was not stored either.
    EXPECT_TRUE(probe->name.empty());
    EXPECT_TRUE(probe->data.IsNil());
}

} // namespace
} // namespace Sarnic
