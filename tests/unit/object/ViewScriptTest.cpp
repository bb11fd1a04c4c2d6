// The script class "View", and its "__index" that reaches the methods of the controller.
#include <gtest/gtest.h>

#include "HoverTrackerTestAccess.h"
#include "ScriptTest.h"
#include "ViewTestAccess.h"
#include "ViewTestSupport.h"
#include "object/ScriptObject.h"
#include "script/Registration.h"

namespace Sarnic {
namespace {

using namespace Test;

// The class table of the controller probe: the "Object" methods and "Ping", which answers
// the type name of the object it was called on.
int Ping(lua_State* state)
{
    Object* self = ToEngineObject(state, 1);
    lua_pushstring(state, self ? self->GetType() : "nothing");
    return 1;
}

void RegisterProbeMethods(int tableRef)
{
    Object::RegisterMethods(tableRef);
    RegisterIntoTable(tableRef, DefLua("Ping", &Ping));
}

class ViewScriptTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterViewClass();
        RegisterScriptClass(ControllerProbe::TypeName, &RegisterProbeMethods);
        Expose("v", view.get());
        child->SetID("c");
        Expose("c", child);
    }
    void TearDown() override
    {
        Run("v = nil c = nil");
        ScriptTest::TearDown();
        HoverTrackerTestAccess::LetGo();
    }

    void Expose(const char* name, Object* object)
    {
        PushObject(state, object);
        lua_setglobal(state, name);
    }

    // Outlives the script objects, which the collector takes at the end of each test.
    std::string log;
    const RefPtr<View> view = AdoptRef(NewView(100, 100));
    const RefPtr<View> childHolder = AdoptRef(NewView(10, 10, 5, 5));
    View* child = childHolder.get();
};

TEST_F(ViewScriptTest, ChildrenAndFlagsThroughScript)
{
    EXPECT_TRUE(Run("assert(v:AddChild(c)) assert(not v:AddChild(c))").empty());
    EXPECT_EQ(child->GetParent(), view.get());
    EXPECT_EQ(Eval("v:GetChild('c'):GetID()").ToString(), "c");
    EXPECT_EQ(Eval("v:GetFirstChild():GetID() .. v:GetLastChild():GetID()").ToString(), "cc");
    EXPECT_TRUE(Eval("v:GetNextChild(c) == nil").ToBoolean());
    EXPECT_TRUE(Eval("v:GetChild('none') == nil and v:GetController() == nil").ToBoolean());
    EXPECT_TRUE(Eval("v:HitTest(50, 50) and not v:HitTest(100, 0)").ToBoolean());
    EXPECT_TRUE(Run("c:SetFloating(true) assert(c:GetFloating()) v:LockUpdate() "
                    "v:UnlockUpdate(true)")
                    .empty());
    EXPECT_TRUE(child->GetFloating());
    EXPECT_FALSE(ViewTestAccess::IsUpdateLocked(*view));
    EXPECT_TRUE(Eval("v:DeleteChild(c)").ToBoolean());
    EXPECT_EQ(child->GetParent(), nullptr);
    // The methods of visual objects are there too.
    EXPECT_EQ(Eval("select(2, v:GetSize())").ToInteger(), 100);
}

TEST_F(ViewScriptTest, ValuesCrossAsTablesKeyedByChildId)
{
    TestObject* a = AddNew(*view, TestObject::CreateInstance());
    a->SetID("a");
    EXPECT_TRUE(Run("v:SetValue({a = 5, b = 6})").empty());
    EXPECT_EQ(a->value.ToInteger(), 5);
    EXPECT_EQ(Eval("v:GetValue().a").ToInteger(), 5);

    // With handlers the view leaves its children alone: the handlers do the work.
    EXPECT_TRUE(Run("v:SetEvent('OnGetValue', function(self, value) return 'mine' end) "
                    "v:SetEvent('OnSetValue', function(self, value) seen = value.a end)")
                    .empty());
    EXPECT_EQ(Eval("v:GetValue()").ToString(), "mine");
    EXPECT_TRUE(Run("v:SetValue({a = 9})").empty());
    EXPECT_EQ(a->value.ToInteger(), 5);
    EXPECT_EQ(Eval("seen").ToInteger(), 9);
    Run("seen = nil");
}

TEST_F(ViewScriptTest, IndexReachesTheControllersMethodsWithTheViewAsSelf)
{
    EXPECT_TRUE(Eval("v.Ping == nil").ToBoolean());
    view->SetController(AdoptRef<ControllerProbe>(ControllerProbe::Make(log, "c")).get());
    EXPECT_EQ(Eval("v:Ping()").ToString(), "View");
    EXPECT_EQ(Eval("v:GetController():Ping()").ToString(), ControllerProbe::TypeName);
    // The view's own methods come first; unknown keys are nil.
    EXPECT_EQ(Eval("v:GetType()").ToString(), "View");
    EXPECT_TRUE(Eval("v.NoSuchMethod == nil").ToBoolean());
    view->SetController(nullptr);
    EXPECT_TRUE(Eval("v.Ping == nil").ToBoolean());
}

TEST_F(ViewScriptTest, WrongArgumentsRaiseScriptErrors)
{
    EXPECT_EQ(Run("v:AddChild(5)").size(), 1u);
    EXPECT_EQ(Run("v:GetChild()").size(), 1u);
    EXPECT_EQ(Run("v.AddChild(c)").size(), 1u) << "a full stop instead of a colon";
    EXPECT_EQ(child->GetParent(), nullptr);
}

} // namespace
} // namespace Sarnic
