// Closing the state: the last thing a process does with it, so this program has its own.
#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "References.h"
#include "TestObjects.h"
#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {
namespace {

using Test::DebugCapture;
using Test::MakeRef;
using Test::Probe;
using Test::References;
using Test::RegisterTestClasses;

TEST(ScriptCloseTest, CloseGivesBackEveryScriptObjectsReferenceAndEndsTheState)
{
    RegisterTestClasses();
    ScriptEngine& engine = ScriptEngine::Instance();
    lua_State* state = engine.GetState();
    const RefPtr<Probe> kept = MakeRef<Probe>();
    PushObject(state, kept.get());
    lua_setglobal(state, "kept");
    PushObject(state, kept.get());
    lua_pop(state, 1);
    LuaRef chunk = engine.CompileString("return 1");
    EXPECT_EQ(References(*kept), 3);

    engine.Close();
    EXPECT_EQ(engine.GetState(), nullptr);
    EXPECT_EQ(References(*kept), 1); // only the test's reference is left

    // Everything afterwards is a quiet no-op.
    DebugCapture capture;
    EXPECT_FALSE(engine.CallFunction(chunk, 1, nullptr));
    chunk = LuaRef::Empty(); // the registry is gone; dropping the handle must not touch it
    EXPECT_TRUE(IsNilRef(engine.CompileString("return 1")));
    EXPECT_TRUE(IsNilRef(engine.FindFunction("print")));
    EXPECT_FALSE(PushObject(kept.get()));
    EXPECT_FALSE(engine.RunFile("", "missing.lua"));
    EXPECT_TRUE(engine.RunString("", "x = 1"));
    engine.Close();
    EXPECT_TRUE(capture.Messages().empty());
}

} // namespace
} // namespace Sarnic
