/*
 * Checks how C++ functions and pieces of script get into class tables, module tables and the
 * globals. A test builds entries with DefLua, Def or DefScript, joins them with the comma operator
 * and registers the chain through RegisterIn, then calls the names from Lua to see which entries
 * took effect. The fixture offers a Probe as p and its base class as b, for comparing their
 * tables. Tests set the globals they made to nil at the end.
 */
#include "script/Registration.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "References.h"
#include "ScriptTest.h"
#include "TestObjects.h"
#include "script/ScriptModule.h"

namespace Sarnic {
namespace {

using Test::Probe;
using Test::ProbeBase;
using Test::MakeRef;
using Test::RegisterTestClasses;

using Messages = std::vector<std::string>;

// The number pushed tells a test which function a name ended up with. The returned 1 is the count
// of results, the same in ReturnsTwo.
int ReturnsOne(lua_State* state)
{
    lua_pushinteger(state, 1);
    return 1;
}
int ReturnsTwo(lua_State* state)
{
    lua_pushinteger(state, 2);
    return 1;
}
// Would add Extra to a class table; the tests look for its absence.
void RegistersExtra(int tableRef)
{
    RegisterIntoTable(tableRef, DefLua("Extra", &ReturnsOne));
}

class RegistrationTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterTestClasses();
        PushObject(state, probe.get());
        lua_setglobal(state, "p");
        PushObject(state, base.get());
        lua_setglobal(state, "b");
    }
    void TearDown() override
    {
        Run("p = nil b = nil");
        ScriptTest::TearDown();
    }
    // A null module name registers into the globals. Registration has to leave the stack level
    // even when it reports an error, since every use passes this check.
    void RegisterIn(const char* module, const Scope& scope)
    {
        const int top = Top();
        ScriptModule(state, module).Register(scope);
        ExpectStackAt(top);
    }

    const RefPtr<Probe> probe = MakeRef<Probe>();
    const RefPtr<ProbeBase> base = MakeRef<ProbeBase>();
};

TEST_F(RegistrationTest, ClassTablesHoldBaseMethodsFirstAndOverridesInTheDerivedTableOnly)
{
    EXPECT_EQ(Eval("p:Describe()").ToString(), "probe");
    EXPECT_EQ(Eval("b:Describe()").ToString(), "base");
    EXPECT_EQ(Eval("p:BaseValue() + b:BaseValue()").ToInteger(), 14);
    EXPECT_EQ(Eval("p:GetType() .. b:GetType()").ToString(), "ProbeProbeBase");
    // The class table is its own __index, so looking up a method on an object ends in the same
    // table that serves as its metatable.
    EXPECT_TRUE(Eval("getmetatable(p).__index == getmetatable(p)").ToBoolean());
    EXPECT_TRUE(Eval("debug.getregistry().Probe == getmetatable(p)").ToBoolean());
    // Registering the derived class must not put its methods into the base table.
    EXPECT_TRUE(Eval("getmetatable(b).SetInt == nil").ToBoolean());
}

TEST_F(RegistrationTest, AClassIsRegisteredOnce)
{
    // Probe already has its table from SetUp, so this second registration has no effect and the
    // first methods stay.
    RegisterScriptClass(Probe::TypeName, &RegistersExtra);
    EXPECT_TRUE(Eval("p.Extra == nil and p.GetInt ~= nil").ToBoolean());
    // Without a name there is no class.
    RegisterScriptClass(nullptr, &RegistersExtra);
    RegisterScriptClass("", &RegistersExtra);
    EXPECT_TRUE(Eval("debug.getregistry()[''] == nil").ToBoolean());
}

TEST_F(RegistrationTest, JoinedEntriesRegisterInOrderAndLaterOnesReplaceEarlierOnes)
{
    // The inner parentheses make the commas join the entries into one scope; without them they
    // would separate arguments.
    RegisterIn("regorder", (DefLua("f", &ReturnsOne), DefLua("g", &ReturnsOne),
                            DefLua("f", &ReturnsTwo)));
    // The second f wins: 2 * 10 + 1 = 21. Had the first stayed, this would be 11.
    EXPECT_EQ(Eval("regorder.f() * 10 + regorder.g()").ToInteger(), 21);
    RegisterIn(nullptr, DefLua("RegGlobal", &ReturnsTwo));
    EXPECT_EQ(Eval("RegGlobal()").ToInteger(), 2);
    Run("regorder = nil RegGlobal = nil");
}

TEST_F(RegistrationTest, ScriptEntriesRunWithTheTargetAsEnvironment)
{
    // Functions defined by the text become fields of the module, while Printer shows that globals
    // such as print can still be reached from there.
    RegisterIn("regscript", (DefScript("function Twice(x) return 2 * x end "
                                       "function Printer() return type(print) end"),
                             DefLua("After", &ReturnsOne)));
    EXPECT_EQ(Eval("regscript.Twice(4)").ToInteger(), 8);
    EXPECT_EQ(Eval("regscript.Printer()").ToString(), "function");
    EXPECT_EQ(Eval("regscript.After()").ToInteger(), 1);
    EXPECT_TRUE(Eval("Twice == nil").ToBoolean());
    EXPECT_TRUE(capture.Messages().empty());
    Run("regscript = nil");
}

TEST_F(RegistrationTest, CompileErrorEndsTheChainRuntimeErrorDoesNot)
{
    // Lua uses a chunk name that starts with '=' as it stands, so the message begins with
    // "registration:1:".
    RegisterIn("regbad", (DefScript("this is bad", "=registration"),
                          DefLua("NotRegistered", &ReturnsOne)));
    EXPECT_EQ(capture.Take(), Messages{"registration:1: '=' expected near 'is'"});
    EXPECT_TRUE(Eval("regbad.NotRegistered == nil").ToBoolean());

    // Level 0 keeps Lua from adding a position to the error text. The module table left by the
    // first attempt is used again.
    RegisterIn("regbad", (DefScript("error('at load', 0)"), DefLua("Registered", &ReturnsOne)));
    EXPECT_EQ(capture.Take(), Messages{"at load"});
    EXPECT_EQ(Eval("regbad.Registered()").ToInteger(), 1);
    Run("regbad = nil");
}

TEST_F(RegistrationTest, ModulesAreCreatedWhenMissingAndRefusedWhenNotTables)
{
    RegisterIn("regnew", DefLua("f", &ReturnsOne));
    EXPECT_EQ(Eval("type(regnew)").ToString(), "table");
    {
        // The constructor alone creates the table, with nothing registered, and leaves the stack
        // as it was.
        const int top = Top();
        ScriptModule created(state, "regcreated");
        ExpectStackAt(top);
        EXPECT_STREQ(created.GetName(), "regcreated");
    }
    EXPECT_EQ(Eval("type(regcreated)").ToString(), "table");

    Run("regnum = 3");
    RegisterIn("regnum", DefLua("f", &ReturnsOne));
    EXPECT_EQ(capture.Take(),
              Messages{"can not use 'regnum' as module: it is a number, not a table"});
    // The refused module keeps its old value.
    EXPECT_EQ(Eval("regnum").ToInteger(), 3);
    Run("regnew = nil regcreated = nil regnum = nil");
}

TEST_F(RegistrationTest, MethodsOutsideAClassTableAcceptNoObject)
{
    // p is a real Probe, but a method registered outside a class table has no class to check it
    // against, so the message speaks of an engine object.
    RegisterIn(nullptr, Def("RegGetInt", &Probe::GetInt));
    EXPECT_EQ(Run("RegGetInt(p)"),
              Messages{"[string \"RegGetInt(p)\"]:1: bad argument #1 to 'RegGetInt' (engine "
                       "object expected, got userdata)"});
    Run("RegGetInt = nil");
}

} // namespace
} // namespace Sarnic
