/*
 * Checks the reference count, type name and id of Object, first from C++ and then through the
 * script class. The C++ tests hold raw pointers and give back each reference by hand, with a
 * counter outside the object to show when it was destroyed. The script tests share one Probe, held
 * by the fixture and by the script global obj, so the expected counts include both holders.
 */
#include "object/Object.h"

#include <string>

#include <gtest/gtest.h>

#include "References.h"
#include "ScriptTest.h"
#include "TestObjects.h"
#include "object/Creator.h"

namespace Sarnic {
namespace {

using Test::Probe;
using Test::ProbeBase;
using Test::MakeRef;
using Test::References;
using Test::RegisterTestClasses;

// Counts its destructions so a test sees exactly when the last reference went.
class Counted final : public Object, public Creator<Counted> {
public:
    static constexpr char TypeName[] = "Counted";
    explicit Counted(int* destroyed, const char* typeName = TypeName)
        : Object(typeName), destroyed_(destroyed) {}

private:
    // Being private, the destructor cannot be reached by a delete or a stack object in a test; the
    // object goes when Release takes the last reference. The count is written through a pointer
    // because it is read after the object is gone.
    ~Counted() override { ++*destroyed_; }
    int* destroyed_;
};

TEST(ObjectTest, NewObjectHasOneReferenceEmptyIdAndItsTypeName)
{
    int destroyed = 0;
    const int32_t liveBefore = Object::LiveCount();
    Counted* object = Creator<Counted>::CreateInstance(&destroyed);
    EXPECT_EQ(Object::LiveCount(), liveBefore + 1);
    EXPECT_STREQ(object->GetID(), "");
    // Both sides are char pointers, so this compares addresses: GetType must give back the very
    // constant, which CheckType relies on.
    EXPECT_EQ(object->GetType(), Counted::TypeName);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST(ObjectTest, AddRefAndReleasePairKeepTheObjectAlive)
{
    int destroyed = 0;
    Counted* object = Creator<Counted>::CreateInstance(&destroyed);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_EQ(object->AddRef(), 3);
    EXPECT_EQ(object->Release(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(destroyed, 0);
    object->Release();
    EXPECT_EQ(destroyed, 1);
}

TEST(ObjectTest, CheckTypeComparesTheConstantNotTheText)
{
    int destroyed = 0;
    Counted* object = Creator<Counted>::CreateInstance(&destroyed);
    // The copy has the same characters at another address, so CheckType must refuse it.
    const std::string sameText = Counted::TypeName;
    EXPECT_TRUE(object->CheckType(Counted::TypeName));
    EXPECT_FALSE(object->CheckType(sameText.c_str()));
    EXPECT_FALSE(object->CheckType(nullptr));
    object->Release();

    // A derived class is not its base class for this test.
    const RefPtr<Probe> probe = MakeRef<Probe>();
    EXPECT_TRUE(probe->CheckType(Probe::TypeName));
    EXPECT_FALSE(probe->CheckType(ProbeBase::TypeName));
}

TEST(ObjectTest, IdIsCopiedAndNeverNull)
{
    int destroyed = 0;
    Counted* object = Creator<Counted>::CreateInstance(&destroyed);
    std::string id = "button";
    object->SetID(id.c_str());
    // Overwrites the caller's string after SetID. An object that had kept the pointer instead of
    // the text would not still answer "button".
    id = "changed";
    EXPECT_STREQ(object->GetID(), "button");
    object->SetID("");
    ASSERT_NE(object->GetID(), nullptr);
    EXPECT_STREQ(object->GetID(), "");
    object->SetID(nullptr);
    EXPECT_STREQ(object->GetID(), "");
    object->Release();
}

TEST(ObjectTest, EmptyTypeNameIsReportedAsEmpty)
{
    int destroyed = 0;
    Counted* object = Creator<Counted>::CreateInstance(&destroyed, "");
    EXPECT_STREQ(object->GetType(), "");
    object->Release();
}

#if !defined(NDEBUG) && !defined(_WIN32)
// Released from its own destructor: the count is already 0.
class SelfReleasing final : public Object {
public:
    SelfReleasing() : Object("SelfReleasing") {}

private:
    ~SelfReleasing() override { Release(); }
};

TEST(ObjectDeathTest, ReleaseOfADeadObjectAsserts)
{
    // The threadsafe style starts the test program afresh for the death test instead of going on
    // from a plain fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the assert ends only that one. The outer Release
    // takes the count from 1 to 0 and starts the destructor, whose own Release then meets the
    // count at 0.
    EXPECT_DEATH((new SelfReleasing)->Release(), "Release on a dead object");
}
#endif

// The script class "Object", as every script class has it.
class ObjectScriptTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterTestClasses();
        PushObject(state, probe.get());
        lua_setglobal(state, "obj");
    }
    void TearDown() override
    {
        // Drops the script's hold on the probe while the script state is still up; the base
        // TearDown comes after it.
        Run("obj = nil");
        ScriptTest::TearDown();
    }
    const RefPtr<Probe> probe = MakeRef<Probe>();
};

TEST_F(ObjectScriptTest, MethodsOfTheObjectClass)
{
    struct Case {
        const char* expression;
        SNData expected;
    };
    // The cases share one probe and run in order: the empty id is read before any SetID, and the
    // number 12, stored as text, is the id left at the end. CheckType from a script goes by the
    // text, since a Lua string never has the address of the C++ constant, and it is
    // case-sensitive.
    const Case cases[] = {
        {"obj:GetType()", SNData("Probe")},
        {"obj:GetID()", SNData("")},
        {"(function() obj:SetID('title') return obj:GetID() end)()", SNData("title")},
        {"(function() obj:SetID(12) return obj:GetID() end)()", SNData("12")},
        {"obj:CheckType('Probe')", SNData(true)},
        {"obj:CheckType('ProbeBase')", SNData(false)},
        {"obj:CheckType('probe')", SNData(false)},
    };
    for (const Case& c : cases) {
        const SNData result = Eval(c.expression);
        // The kind is compared as well as the text, so a string that merely reads like the
        // expected boolean does not pass.
        EXPECT_EQ(result.GetKind(), c.expected.GetKind()) << c.expression;
        EXPECT_EQ(result.ToString(), c.expected.ToString()) << c.expression;
    }
    EXPECT_STREQ(probe->GetID(), "12");
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(ObjectScriptTest, CollectorMethodGivesTheReferenceBackOnce)
{
    // One reference for the test, one for the script object.
    EXPECT_EQ(References(*probe), 2);
    // The second call must find nothing to give back. The count goes from 2 to 1 and stays there;
    // a second release would take the test's own reference and destroy the probe under it.
    EXPECT_EQ(Run("getmetatable(obj).__gc(obj) getmetatable(obj).__gc(obj)"),
              std::vector<std::string>{});
    EXPECT_EQ(References(*probe), 1);
    // The script object no longer leads to the engine object.
    EXPECT_EQ(Run("obj:GetID()"),
              std::vector<std::string>{
                  "[string \"obj:GetID()\"]:1: calling 'GetID' on bad self (Probe expected, got "
                  "userdata)"});
}

} // namespace
} // namespace Sarnic
