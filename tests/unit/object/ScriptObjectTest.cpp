/*
 * Checks how engine objects become Lua values and how they are found again from them. PushObject
 * wraps an object in a new userdata with a reference of its own, ToEngineObject and GetSelf lead
 * back from it, and the collector returns the reference. The tests compare stack heights and
 * reference counts around these calls. The last one runs a method whose handler gives back the
 * only counted script reference in the middle of the call.
 */
#include "object/ScriptObject.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "References.h"
#include "ScriptTest.h"
#include "TestObjects.h"

namespace Sarnic {
namespace {

using Test::Probe;
using Test::ProbeBase;
using Test::MakeRef;
using Test::References;
using Test::RegisterTestClasses;
using Test::Unscripted;

using Messages = std::vector<std::string>;

// Registered as the script function SelfType. GetSelf raises a Lua error for a bad argument and
// does not return, so the result can be used without a null check.
int ReportSelfType(lua_State* state)
{
    lua_pushstring(state, GetSelf(state, 1)->GetType());
    return 1;
}

// An object whose method runs a script handler and then goes on using itself.
class Relay final : public Object, public Creator<Relay> {
public:
    static constexpr char TypeName[] = "Relay";

    void Keep(LuaRef function) { handler_ = function; }
    // The flag marks the time the handler runs, so the destructor can tell whether it was reached
    // inside the call. Both the flag and the id are touched after the handler returns, which needs
    // the object to be still alive then.
    const char* Fire()
    {
        firing_ = true;
        ScriptEngine::Instance().CallFunction(handler_, 0, nullptr);
        firing_ = false;
        return GetID();
    }
    // A const method with an out parameter, the form DefGetter binds. The cast is needed because
    // Fire changes firing_.
    void ReadName(std::string& out) const
    {
        const_cast<Relay*>(this)->Fire();
        out = GetID();
    }

    // Static, because it has to be read after the object that raised it is gone.
    static inline int destroyedWhileFiring = 0;

    // The methods of Object go into the table first, then Relay's own. Fire, ReadName and
    // FireWrapped reach the same code through three kinds of binding, and each kind has to keep
    // the object alive by itself.
    static void RegisterMethods(int tableRef)
    {
        Object::RegisterMethods(tableRef);
        RegisterIntoTable(tableRef, (Def("Keep", &Relay::Keep), Def("Fire", &Relay::Fire),
                                     DefGetter("ReadName", &Relay::ReadName),
                                     DefWrapper("FireWrapped", &FireWrapped)));
    }

private:
    friend class Creator<Relay>;
    Relay() : Object(TypeName) {}
    ~Relay() override
    {
        if (firing_)
            ++destroyedWhileFiring;
    }
    static const char* FireWrapped(Relay* self) { return self->Fire(); }

    LuaRef handler_ = LuaRef::Empty();
    bool firing_ = false;
};

class ScriptObjectTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterTestClasses();
        ScriptModule(state, nullptr).Register(DefLua("SelfType", &ReportSelfType));
    }
};

TEST_F(ScriptObjectTest, PushObjectPushesOneValueInEveryCase)
{
    // These live on the stack with a reference count of 1, so a refused push must not take or give
    // back a reference.
    Unscripted unscripted;
    Unscripted empty(Unscripted::EmptyTypeName);
    Unscripted noName(nullptr);
    const RefPtr<Probe> probe = MakeRef<Probe>();
    struct Case {
        const Object* object;
        bool pushed;
    };
    const Case cases[] = {
        {nullptr, false}, {&unscripted, false}, {&empty, false}, {&noName, false},
        {probe.get(), true},
    };
    for (const Case& c : cases) {
        const int top = Top();
        EXPECT_EQ(PushObject(state, c.object), c.pushed);
        // A refused push still leaves one value, nil, so callers can pop one without looking at
        // the result.
        ExpectStackAt(top + 1);
        EXPECT_EQ(lua_isuserdata(state, -1) != 0, c.pushed);
        EXPECT_EQ(lua_isnil(state, -1) != 0, !c.pushed);
        lua_pop(state, 1);
    }
    // Still 1 after the refused push: no reference was taken for the nil.
    EXPECT_EQ(References(unscripted), 1);
}

TEST_F(ScriptObjectTest, AScriptCannotLendAClassTableToAnotherType)
{
    // Registry entries under the names of classes without a table, or of another class,
    // made by a script: pushing still follows only what the engine registered.
    Run("local reg = debug.getregistry() reg[''] = reg['Probe'] reg['Unscripted'] = reg['Probe']");
    Unscripted empty(Unscripted::EmptyTypeName);
    Unscripted unscripted;
    for (const Object* object : {static_cast<const Object*>(&empty),
                                 static_cast<const Object*>(&unscripted)}) {
        EXPECT_FALSE(PushObject(state, object)) << object->GetType();
        EXPECT_TRUE(lua_isnil(state, -1));
        lua_pop(state, 1);
    }
    // Takes the borrowed entries out again, so that the registry does not keep Probe's table under
    // foreign names.
    Run("local reg = debug.getregistry() reg[''] = nil reg['Unscripted'] = nil");
    EXPECT_EQ(References(unscripted), 1);
}

TEST_F(ScriptObjectTest, EveryPushIsANewScriptObjectWithItsOwnReference)
{
    const RefPtr<Probe> probe = MakeRef<Probe>();
    PushObject(state, probe.get());
    PushObject(state, probe.get());
    EXPECT_FALSE(lua_rawequal(state, -1, -2));
    // Unlike the raw comparison above, lua_equal would call an __eq metamethod, so this also shows
    // that two wrappers of one object do not compare equal through one.
    EXPECT_FALSE(lua_equal(state, -1, -2));
    EXPECT_EQ(References(*probe), 3);
    lua_pop(state, 2);
    // Popping only makes the two userdata unreachable; a full collection runs their __gc, which
    // brings the count from 3 back to 1.
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(References(*probe), 1);
    EXPECT_TRUE(PushObject(probe.get())); // on the engine's state
    lua_pop(state, 1);
}

TEST_F(ScriptObjectTest, OnlyLiveScriptObjectsLeadToEngineObjects)
{
    const RefPtr<Probe> probe = MakeRef<Probe>();
    const int top = Top();
    lua_pushinteger(state, 1);
    lua_newtable(state);
    // A light userdata holding the real address of the probe: the address alone must not be
    // accepted.
    lua_pushlightuserdata(state, probe.get());
    lua_getglobal(state, "newproxy");
    // The call replaces the function with its result, a userdata without a block, so the five
    // values fill the slots top + 1 to top + 5.
    lua_call(state, 0, 1);
    lua_newuserdata(state, sizeof(ScriptObjectBlock)); // the right size, not ours
    for (int i = top + 1; i <= top + 5; ++i)
        EXPECT_EQ(ToEngineObject(state, i), nullptr) << i;
    PushObject(state, probe.get());
    EXPECT_EQ(ToEngineObject(state, -1), probe.get());
    lua_settop(state, top);
}

TEST_F(ScriptObjectTest, GetSelfRaisesTheArgumentErrorForAnythingElse)
{
    const RefPtr<Probe> probe = MakeRef<Probe>();
    PushObject(state, probe.get());
    lua_setglobal(state, "gs");
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"SelfType()", "bad argument #1 to 'SelfType' (engine object expected, got no value)"},
        {"SelfType(1)", "bad argument #1 to 'SelfType' (engine object expected, got number)"},
        {"SelfType(newproxy())",
         "bad argument #1 to 'SelfType' (engine object expected, got userdata)"},
        {"SelfType({})", "bad argument #1 to 'SelfType' (engine object expected, got table)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.code), Messages{std::string("[string \"") + c.code + "\"]:1: " + c.message})
            << c.code;
    EXPECT_EQ(Eval("SelfType(gs)").ToString(), "Probe");
    Run("gs = nil");
}

TEST_F(ScriptObjectTest, ObjectPushedThroughABasePointerGetsItsOwnClass)
{
    const RefPtr<Probe> probe = MakeRef<Probe>();
    // The static type is ProbeBase, but the class table is chosen by the object's own type, so
    // GetInt of Probe must be found.
    const ProbeBase* base = probe.get();
    PushObject(state, base);
    lua_getfield(state, -1, "GetInt");
    EXPECT_TRUE(lua_isfunction(state, -1));
    lua_pop(state, 2);
}

// A handler that gives back every reference to the object whose method is running, even by
// calling its "__gc", leaves the object alive until the method has returned.
TEST_F(ScriptObjectTest, MethodOutlivesTheScriptDroppingItsObject)
{
    RegisterScriptClass(Relay::TypeName, &Relay::RegisterMethods);
    // Each binding gets a new Relay, so an object lost in one round cannot affect the next.
    for (const char* method : {"Fire", "ReadName", "FireWrapped"}) {
        RefPtr<Relay> relay = MakeRef<Relay>();
        relay->SetID("relay");
        PushObject(state, relay.get());
        lua_setglobal(state, "r");
        relay.Reset(); // the script object's reference is the only one
        Relay::destroyedWhileFiring = 0;
        // The handler calls gc on r while the method runs, giving back the only reference left, so
        // the call needs one of its own. The result goes into a global to be read after the chunk
        // has ended.
        EXPECT_EQ(Run(std::string("local gc = getmetatable(r).__gc\n"
                                  "r:Keep(function() gc(r) end)\n"
                                  "result = r:") + method + "()\n"
                                  "r = nil"),
                  Messages{})
            << method;
        EXPECT_EQ(Relay::destroyedWhileFiring, 0) << method;
        lua_getglobal(state, "result");
        // The id was read after the handler had run, so the right text shows the object was still
        // usable then.
        EXPECT_STREQ(lua_tostring(state, -1), "relay") << method;
        lua_pop(state, 1);
        // Collects the old userdata now, so its finalizer does not run during the next round.
        lua_gc(state, LUA_GCCOLLECT, 0);
    }
}

} // namespace
} // namespace Sarnic
