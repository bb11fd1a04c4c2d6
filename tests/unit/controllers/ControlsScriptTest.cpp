// The script classes of the controls: "CheckBox", "ListView", "ComboBox", "HorzScrollBar"
// and "VertScrollBar", on the controller and on its view, and how they answer a self that
// is not theirs.
#include <string>

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "ScriptTest.h"
#include "object/ScriptObject.h"

namespace Sarnic::Test {
namespace {

// Publishes six views of one markup tree as Lua globals named after their ids, so tests can call
// the script methods on a view or on its controller through plain script text. The base SetUp runs
// first and the base TearDown last, around the use of the Lua state.
class ControlsScriptTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        PrepareControls();
        root = ReadView(
            "<View size='400,400'>"
            "<View id='box'><Controller type='CheckBox'/></View>"
            "<View id='button'><Controller type='Button'/></View>"
            "<View id='list' size='100,100'><Template id='ListItem' size='100,20'>"
            "<Text id='Name' size='100,20'/></Template>"
            "<Event><OnEvent value='ControlsTestOnEvent'/></Event>"
            "<Controller type='ListView'/></View>"
            "<View id='combo'><Controller type='ComboBox'/></View>"
            "<View id='hbar'><Controller type='HorzScrollBar'/></View>"
            "<View id='vbar'><Controller type='VertScrollBar'/></View>"
            "</View>");
        for (const char* id : {"box", "button", "list", "combo", "hbar", "vbar"}) {
            PushObject(state, root->GetChildView(id));
            lua_setglobal(state, id);
        }
    }

    void TearDown() override
    {
        // The single nil clears all the names on the left, since Lua fills missing values with
        // nil. These globals then no longer refer to the views when the base tears down.
        Run("box, button, list, combo, hbar, vbar, ControlsTestOnEvent, seen, c = nil");
        ScriptTest::TearDown();
    }

    // The message of the call's script error, or "" when it succeeded.
    std::string ErrorOf(const std::string& call)
    {
        // On success pcall answers true alone, so select(2, ...) yields nothing and the "or"
        // supplies the empty string. On an error it answers false and the error value, which comes
        // back.
        return Eval("select(2, pcall(function() " + call + " end)) or ''").ToString("<nil>");
    }

    RefPtr<View> root;
};

TEST_F(ControlsScriptTest, CheckBoxTakesTheScriptTruthOfItsValue)
{
    EXPECT_FALSE(Eval("box:GetChecked()").ToBoolean());
    // In Lua nil and false alone count as false, so 0 here and the string 'no' below both check
    // the box.
    Run("box:SetChecked(0)");
    EXPECT_TRUE(Eval("box:GetController():GetChecked()").ToBoolean());
    Run("box:SetChecked(nil)");
    EXPECT_FALSE(Eval("box:GetChecked()").ToBoolean());
    Run("box:GetController():SetChecked('no')");
    EXPECT_TRUE(Eval("box:GetChecked()").ToBoolean());
    EXPECT_EQ(Eval("box:GetController():GetType()").ToString(), "CheckBox");
}

TEST_F(ControlsScriptTest, HandlersBoundInMarkupRunBeforeTheCheckBoxToggles)
{
    RefPtr<View> window = ReadView(
        "<View size='100,100'><View id='box' size='20,20'>"
        "<Event><OnMouseUp value='ControlsTestOnEvent'/><OnClick value='ControlsTestOnEvent'/>"
        "</Event><Controller type='CheckBox'/></View></View>");
    // The markup naming this function is read before the function is defined, so the name has to
    // be looked up when the event is raised.
    Run("seen = ''; function ControlsTestOnEvent(view) "
        "seen = seen .. tostring(view:GetChecked()) .. ';' end");
    Mouse(*window).Click(10, 10);
    // The release's handler sees the state before the toggle, the click's after it.
    EXPECT_EQ(Eval("seen").ToString(), "false;true;");
}

TEST_F(ControlsScriptTest, ListViewMethodsAddReadAndDeleteItems)
{
    Run("seen = ''; function ControlsTestOnEvent(view, name, value) "
        "seen = seen .. name .. ' ' .. value.Index .. ' ' .. tostring(value.Selected) .. ';' end");
    EXPECT_TRUE(Run("for i = 1, 3 do list:AddItem({Name = 'n' .. i}) end").empty());
    EXPECT_EQ(Eval("list:GetItem(1):GetChild('Name'):GetValue()").ToString(), "n2");
    EXPECT_TRUE(Eval("list:GetItem(3) == nil and list:GetItem(-1) == nil").ToBoolean());
    Mouse mouse(*root);
    // Rows are 20 high and the list starts at the top of the root, so y = 30 falls into the row
    // from 20 to 40, which is index 1.
    mouse.Click(50, 30);
    EXPECT_EQ(Eval("seen").ToString(), "OnSelectItem 1 true;");
    Run("list:DeleteItem(0)");
    // Deleting index 0 moves the later items down by one: n2, read at index 1 before, is now at 0.
    EXPECT_EQ(Eval("list:GetItem(0):GetChild('Name'):GetValue()").ToString(), "n2");
    Run("list:GetController():ClearItems()");
    EXPECT_TRUE(Eval("list:GetItem(0) == nil").ToBoolean());
    EXPECT_NE(ErrorOf("list:GetItem('first')").find("number expected"), std::string::npos);
    EXPECT_NE(ErrorOf("list:DeleteItem()").find("number expected"), std::string::npos);
}

TEST_F(ControlsScriptTest, ComboBoxKeepsItsStyle)
{
    Run("combo:SetStyle(3)");
    EXPECT_EQ(Eval("combo:GetStyle()").ToInteger(), 3);
    EXPECT_EQ(Eval("combo:GetController():GetStyle()").ToInteger(), 3);
    EXPECT_NE(ErrorOf("combo:SetStyle('wide')").find("number expected"), std::string::npos);
}

TEST_F(ControlsScriptTest, BothScrollBarClassesWorkOnBothAxes)
{
    for (const char* bar : {"hbar", "vbar"}) {
        const std::string b = bar;
        // The position is set after the range and clamped to it: 5 becomes the minimum 10, and 150
        // below becomes the maximum 50.
        Run(b + ":SetMin(10); " + b + ":SetMax(50); " + b + ":SetPosition(5)");
        EXPECT_EQ(Results(b + ":GetMin(), " + b + ":GetMax(), " + b + ":GetPosition()"),
                  "10 50 10")
            << bar;
        Run(b + ":GetController():SetPosition(150)");
        EXPECT_EQ(Eval(b + ":GetPosition()").ToInteger(), 50) << bar;
        EXPECT_NE(ErrorOf(b + ":SetPosition('far')").find("number expected"),
                  std::string::npos);
    }
    // The methods of one class accept a bar of the other axis.
    Run("c = hbar:GetController()");
    // The dot call passes the vertical bar as self to a function taken from the horizontal bar's
    // controller. The loop left that bar at 50.
    EXPECT_EQ(Eval("c.GetPosition(vbar)").ToInteger(), 50);
    EXPECT_EQ(Eval("c.GetPosition(vbar:GetController())").ToInteger(), 50);
    EXPECT_EQ(Eval("vbar:GetController():GetType()").ToString(), "VertScrollBar");
}

TEST_F(ControlsScriptTest, AMethodOnAnotherControlRaisesItsLastArgument)
{
    // The error value is the top of the stack: the call's last argument.
    struct Case {
        // Written with a dot so that the first argument becomes self, here a control of another
        // class or a plain number. In combo.GetStyle(42) self is also the last argument, so 42
        // itself is the error.
        const char* call;
        const char* error;
    };
    const Case cases[] = {
        {"box.GetChecked(button, 'tag')", "tag"},
        {"box.SetChecked(list, 'second')", "second"},
        {"list.AddItem(box, 'item')", "item"},
        {"combo.GetStyle(42)", "42"},
        {"hbar.GetPosition(list, 'bar')", "bar"},
        {"vbar.SetMax(combo, 7)", "7"},
    };
    for (const Case& c : cases) {
        // Keeps the raw error value in c; tostring below then makes the numbers 42 and 7
        // comparable with the expected text.
        Run(std::string("c = select(2, pcall(function() return ") + c.call + " end))");
        EXPECT_EQ(Eval("tostring(c)").ToString(), c.error) << c.call;
    }
    // The rejected box.SetChecked(list, 'second') must not have changed the box.
    EXPECT_FALSE(Eval("box:GetChecked()").ToBoolean());
    // A button has no script class: scripts see neither its controller nor methods.
    EXPECT_TRUE(Eval("button.GetChecked == nil and button:GetController() == nil").ToBoolean());
}

} // namespace
} // namespace Sarnic::Test
