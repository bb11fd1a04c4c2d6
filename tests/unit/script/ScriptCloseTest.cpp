// Closing the state: the last thing a process does with it, so this program has its own.
#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "TestObjects.h"
#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {
namespace {

using Test::DebugCapture;
using Test::ProbeHolder;
using Test::RegisterTestClasses;

TEST(ScriptCloseTest, CloseGivesBackEveryScriptObjectsReferenceAndEndsTheState)
{
    RegisterTestClasses();
    ScriptEngine& engine = ScriptEngine::Instance();
    lua_State* state = engine.GetState();
    ProbeHolder kept;
    PushObject(state, kept.probe);
    lua_setglobal(state, "kept");
    PushObject(state, kept.probe);
    lua_pop(state, 1);
    LuaRef chunk = engine.CompileString("return 1");
    EXPECT_EQ(kept->AddRef(), 4);
    kept->Release();

    engine.Close();
    EXPECT_EQ(engine.GetState(), nullptr);
    EXPECT_EQ(kept->AddRef(), 2); // only the holder's reference is left
    kept->Release();

    // Everything afterwards is a quiet no-op.
    DebugCapture capture;
    EXPECT_FALSE(engine.CallFunction(chunk, 1, nullptr));
    chunk = LuaRef::Empty(); // the registry is gone; dropping the handle must not touch it
    EXPECT_TRUE(IsNilRef(engine.CompileString("return 1")));
    EXPECT_TRUE(IsNilRef(engine.FindFunction("print")));
    EXPECT_FALSE(PushObject(kept.probe));
    EXPECT_FALSE(engine.RunFile("", "missing.lua"));
    EXPECT_TRUE(engine.RunString("", "x = 1"));
    engine.Close();
    EXPECT_TRUE(capture.Messages().empty());
}

} // namespace
} // namespace Sarnic
