#include "object/UIObject.h"

#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "References.h"
#include "ScriptTest.h"
#include "VisualTestObjects.h"
#include "object/ScriptObject.h"
#include "script/Registration.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::EventLog;
using Test::TestContainer;
using Test::TestObject;

// The script methods of visual objects, on a child in a container (which carries the view
// type name, so GetParent and GetRoot answer script objects).
class UIObjectScriptTest : public Test::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        RegisterScriptClass(TestObject::TypeName, &UIObject::RegisterMethods);
        RegisterScriptClass(TestContainer::TypeName, &UIObject::RegisterMethods);
        root = MakeRef<TestContainer>();
        root->SetID("root");
        root->SetSize({100, 100}, false);
        child = MakeRef<TestObject>();
        child->SetID("child");
        root->Append(child.get());
        PushObject(state, child.get());
        lua_setglobal(state, "o");
    }
    void TearDown() override
    {
        Run("o = nil");
        child.Reset();
        root.Reset();
        ScriptTest::TearDown();
    }

    RefPtr<TestContainer> root;
    RefPtr<TestObject> child;
};

struct MethodCase {
    // May be empty for rows that only read the initial state.
    const char* script;      // run first
    const char* expressions; // then read
    const char* expected;
};

class ScriptMethodTest : public UIObjectScriptTest,
                         public testing::WithParamInterface<MethodCase> {};

TEST_P(ScriptMethodTest, CallsTheOperation)
{
    EXPECT_TRUE(Run(GetParam().script).empty());
    EXPECT_EQ(Results(GetParam().expressions), GetParam().expected);
}

// SetRect takes edges, not a size, so right 11 and bottom 22 in a parent of 100 leave margins of
// 89 and 78. The blend value keeps its low 8 bits: 300 - 256 = 44.
INSTANTIATE_TEST_SUITE_P(
    Methods, ScriptMethodTest,
    testing::Values(
        MethodCase{"o:SetPos(5, 6)", "o:GetPos()", "5 6"},
        MethodCase{"o:SetSize(7, 8, true)", "o:GetSize()", "7 8"},
        MethodCase{"o:SetRect(1, 2, 11, 22)", "o:GetRect()", "1 2 11 22"},
        // update margin: true recomputes the margins from the new rectangle
        MethodCase{"o:SetRect(1, 2, 11, 22, true)", "o:GetMargin()", "1 2 89 78"},
        MethodCase{"o:SetMargin(3, 4, 5, 6)", "o:GetMargin()", "3 4 5 6"},
        MethodCase{"o:SetMargin(3, 4, 5, 6)", "o:GetPos()", "3 4"},
        MethodCase{"o:SetPos(5, 6)", "o:GetRootRect()", "5 6 5 6"},
        MethodCase{"o:SetBlendValue(300)", "o:GetBlendValue()", "44"},
        MethodCase{"o:SetVisible(false) o:SetEnable(false) o:SetTransparent(true)",
                   "tostring(o:GetVisible()), tostring(o:GetEnable()), "
                   "tostring(o:GetTransparent())",
                   "false false true"},
        MethodCase{"o:SetAnchors(15)", "o:GetAnchors()", "15"},
        MethodCase{"", "o:GetParent():GetID(), o:GetRoot():GetID()", "root root"},
        MethodCase{"", "tostring(o:GetNextObject())", "nil"},
        MethodCase{"o:SetID('x')", "o:GetID(), o:GetType()", "x TestObject"}));

TEST_F(UIObjectScriptTest, UpdateRedrawsAndWrongArgumentsRaiseScriptErrors)
{
    // Sized before the log is attached, so the log holds only the redraw of the whole 4 by 4 area.
    child->SetSize({4, 4}, false);
    {
        EventLog log(*child);
        EXPECT_TRUE(Run("o:Update()").empty());
        EXPECT_EQ(log.Take(), "inv 0,0,4,4;");
    }
    EXPECT_EQ(Run("o:SetPos(1)").size(), 1u);   // y is missing
    EXPECT_EQ(Run("o.SetPos(1, 2)").size(), 1u); // not called on the object
    // Neither failed call may have moved the child.
    EXPECT_EQ(child->GetPos(), SNPoint());
}

} // namespace
} // namespace Sarnic
