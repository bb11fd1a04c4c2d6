/*
 * Runs Lua snippets that make animations through the global table, then checks from C++ what they
 * did to a view, how many references the view has and how many engine objects live. The classes
 * are registered once for the suite, while each test gets its own view, held by the fixture and by
 * the script global "view"; that is why 2 is the resting count. Collecting the script object drops
 * only its own reference, so an animation still running lives on through the manager. Tests that
 * count objects therefore force a full collection first, and those that start an animation also
 * tick it to its end.
 */
#include "animation/AnimationScript.h"

#include <string>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "ScriptTest.h"
#include "core/RefPtr.h"
#include "object/ScriptObject.h"
#include "object/View.h"

// The script classes of the four kinds and the global table "Animation", and who owns an
// animation a script made: its script object, and the manager while it runs.

namespace Sarnic {
namespace {

using Test::References;
using Test::TickManager;

// CreateViewForTest(): a new view owned by the script object it answers.
int CreateViewForTest(lua_State* state)
{
    // The local reference ends on return, so collecting the script object is enough to destroy a
    // view that nothing else holds.
    const auto view = AdoptRef(Creator<View>::CreateInstance());
    PushObject(state, view.get());
    return 1;
}

class AnimationScriptTest : public Test::ScriptTest {
protected:
    // Runs once before the first test of the suite, as the script state belongs to the engine
    // singleton and not to one fixture.
    static void SetUpTestSuite()
    {
        RegisterViewClass();
        RegisterAnimationScript();
        lua_register(ScriptEngine::Instance().GetState(), "CreateViewForTest", &CreateViewForTest);
    }

    void SetUp() override
    {
        ScriptTest::SetUp();
        view = AdoptRef(Creator<View>::CreateInstance());
        PushObject(state, view.get());
        lua_setglobal(state, "view");
    }
    void TearDown() override
    {
        // The globals go first and the tick follows, so that a removal still queued is applied
        // before the base class tears down.
        Run("view = nil anim = nil");
        TickManager();
        ScriptTest::TearDown();
    }

    RefPtr<View> view;
};

TEST_F(AnimationScriptTest, EachKindHasAConstructorAndItsMethods)
{
    for (const char* kind : {"BlendAnimation", "MoveAnimation", "RectAnimation", "SizeAnimation"}) {
        SCOPED_TRACE(kind);
        Run(std::string("anim = Animation.") + kind + "()");
        // The type name equals the constructor's name in the table, also for SizeAnimation, whose
        // C++ class is ResizeAnimation.
        EXPECT_EQ(Eval("anim:GetType()").GetString(), kind);
        for (const char* method :
             {"GetID", "SetID", "CheckType", "GetType", "__gc", "SetFrames", "SetDelay",
              "SetAcceleration", "SetAutoReverse", "SetRepeats", "Start", "Stop", "Bind",
              "SetStart", "SetEnd"})
            EXPECT_TRUE(Eval(std::string("type(anim.") + method + ") == 'function'").ToBoolean())
                << method;
    }
}

TEST_F(AnimationScriptTest, AScriptMovesAView)
{
    EXPECT_TRUE(Run("anim = Animation.MoveAnimation()"
                    " bound = anim:Bind(view) again = anim:Bind(view)"
                    " anim:SetStart(0, 0) anim:SetEnd(100, 50) anim:SetFrames(4) anim:Start()")
                    .empty());
    // Bind answers whether the target changed, so binding the same view again gives false.
    EXPECT_EQ(Results("tostring(bound), tostring(again)"), "true false");
    std::string frames;
    for (int i = 0; i < 4; ++i) {
        TickManager();
        frames += std::to_string(view->GetPos().x) + "," + std::to_string(view->GetPos().y) + " ";
    }
    // Halves are cut off: 50 * 1 / 4 is 12.5 and gives 12, 50 * 3 / 4 is 37.5 and gives 37.
    EXPECT_EQ(frames, "25,12 50,25 75,37 100,50 ");
    // TearDown clears only "view" and "anim", so a test has to drop its other globals itself.
    Run("bound = nil again = nil");
}

TEST_F(AnimationScriptTest, SettingsArriveAsTheirValueTypes)
{
    Run("anim = Animation.RectAnimation() anim:Bind(view) anim:SetStart(1, 2, 3, 4)"
        " anim:SetEnd(5, 6, 7, 8) anim:SetFrames(1) anim:Start()"
        " fade = Animation.BlendAnimation() fade:Bind(view) fade:SetStart(300) fade:SetEnd(300)"
        " fade:SetFrames(1) fade:Start()");
    TickManager();
    EXPECT_EQ(view->GetRect(), SNRect(5, 6, 7, 8));
    // Only the low 8 bits of a blend value count.
    EXPECT_EQ(view->GetBlendValue(), 44);
    Run("fade = nil");
}

TEST_F(AnimationScriptTest, EndlessFromAScriptRunsUntilStop)
{
    Run("anim = Animation.SizeAnimation() anim:Bind(view) anim:SetEnd(10, 10) anim:SetFrames(2)"
        " anim:SetRepeats(-1) anim:SetAutoReverse(true) anim:Start()");
    // A pass takes 2 frames forward and 2 backward, so a single one would be over after 4 ticks;
    // 50 go well beyond that.
    TickManager(50);
    EXPECT_TRUE(AnimationManagerTestAccess::IsTicking());
    Run("anim:Stop()");
    TickManager();
    EXPECT_FALSE(AnimationManagerTestAccess::IsTicking());
}

TEST_F(AnimationScriptTest, WrongArgumentsRaiseScriptErrors)
{
    Run("anim = Animation.BlendAnimation()");
    // In order: no object, an object of the wrong kind, text that is no number, a call without
    // self, and a missing second coordinate.
    for (const char* call : {"anim:Bind(42)", "anim:Bind(anim)", "anim:SetFrames('many')",
                             "anim.Start()", "Animation.MoveAnimation():SetStart(1)"}) {
        const auto messages = Run(call);
        ASSERT_EQ(messages.size(), 1u) << call;
        EXPECT_NE(messages[0].find("bad argument"), std::string::npos) << messages[0];
    }
    // Both nil and no argument release the target without an error.
    EXPECT_EQ(Run("anim:Bind(view) anim:Bind(nil) anim:Bind()").size(), 0u);
    EXPECT_EQ(References(*view), 2) << "the script object and the test only";
}

TEST_F(AnimationScriptTest, AnAnimationNeitherRunningNorReferencedGivesItsObjectBack)
{
    const int32_t before = Object::LiveCount();
    Run("local a = Animation.BlendAnimation() a:Bind(view) a:SetFrames(3)");
    // The local went out of scope with its chunk; a full collection runs its finalizer, which also
    // gives back the reference on the view.
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(Object::LiveCount(), before);
    EXPECT_EQ(References(*view), 2);
}

TEST_F(AnimationScriptTest, AStartedAnimationTheScriptDroppedRunsToItsEnd)
{
    const int32_t before = Object::LiveCount();
    Run("local a = Animation.MoveAnimation() a:Bind(view) a:SetEnd(30, 30) a:SetFrames(3)"
        " a:Start()");
    lua_gc(state, LUA_GCCOLLECT, 0);
    // The script object is collected by now, so the one extra object is the animation kept by the
    // manager.
    EXPECT_EQ(Object::LiveCount(), before + 1);
    TickManager(3);
    EXPECT_EQ(view->GetPos(), SNPoint(30, 30));
    EXPECT_EQ(Object::LiveCount(), before);
    EXPECT_EQ(References(*view), 2);
}

TEST_F(AnimationScriptTest, AnAnimationPerHoverDoesNotAccumulate)
{
    // A fade made on every hover, as a script would, over views that come and go.
    const int32_t before = Object::LiveCount();
    Run("function hover(target) local a = Animation.BlendAnimation() a:Bind(target)"
        " a:SetFrames(2) a:Start() end");
    for (int i = 0; i < 100; ++i) {
        Run("local v = CreateViewForTest() hover(v)");
        TickManager();
    }
    // Each fade needs two ticks and the loop gives the last one only its first, so it must finish
    // here before objects are counted. Until then it also keeps its view alive.
    TickManager(2);
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(Object::LiveCount(), before);
    Run("hover = nil");
}

} // namespace
} // namespace Sarnic
