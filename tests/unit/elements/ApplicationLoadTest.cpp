// Loading application documents: the reading order, the events and what is left after the
// end.
#include <string>

#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "markup/TemplateMgr.h"

namespace Sarnic {
namespace {

// Scripts in these tests record what happened in two Lua globals: alog, a list of steps in the
// order they ran, and alt, a mark or a table of functions.
class ApplicationLoadTest : public Test::ApplicationTest {
protected:
    void TearDown() override
    {
        // One test expects alt to be nil at its end, so no test may leave these globals set for
        // the next.
        Run("alog = nil alt = nil");
        ApplicationTest::TearDown();
    }
    // Joins the steps with single blanks. A script must have made alog a table before this is
    // called, since table.concat does not accept nil.
    std::string Log() { return Eval("table.concat(alog, ' ')").GetString(); }
};

// The log proves the order. The first script finds no altRow because the resource stands below it,
// the second finds it, and the startup handler runs after both although more children follow the
// event element. OnExit names altExit before the script that defines it, so the name can be looked
// up only later. The script inside the unknown element must leave no "nested" entry.
TEST_F(ApplicationLoadTest, ChildrenWorkInDocumentOrderAndStartupComesLast)
{
    Write("templates.xml", R"(<Templates><Template id="altRow"/></Templates>)");
    Application* application = Load(R"(
        <Application id="main" company="Example Ltd">
          <Script>alog = {} alog[#alog + 1] = 'before:' .. tostring(GetTemplate('altRow'))</Script>
          <Resource type="template" src="$DIR/templates.xml"/>
          <Script>alog[#alog + 1] = 'after:' .. GetTemplate('altRow'):GetType()</Script>
          <Event>
            <OnStartup>alog[#alog + 1] = 'startup:' .. tostring(...)</OnStartup>
            <OnCommand>local application, text = ... alog[#alog + 1] = 'command:' .. text</OnCommand>
            <OnExit value="altExit"/>
          </Event>
          <Script>function altExit() alog[#alog + 1] = 'exit' end</Script>
          <Unknown><Script>alog[#alog + 1] = 'nested'</Script></Unknown>
        </Application>)");
    ASSERT_NE(application, nullptr);
    EXPECT_STREQ(application->GetID(), "main");
    EXPECT_EQ(application->GetCompany(), "Example Ltd");
    // The application has no script class: handlers receive nil for it.
    EXPECT_EQ(Log(), "before:nil after:Template startup:nil");

    // The double blank and the line break must reach the handler unchanged. Ending the application
    // then adds "exit", which the join sets off with a blank after the line break.
    application->OnCommand.Raise(application, " two  words\n");
    End(application);
    EXPECT_EQ(Log(), "before:nil after:Template startup:nil command: two  words\n exit");
}

TEST_F(ApplicationLoadTest, DocumentsThatAreNoApplicationGiveNoneAndRunNothing)
{
    // Empties the capture so that the count at the end covers only the loads below.
    capture.Take();
    EXPECT_EQ(LoadApplication((Dir() + "/missing.xml").c_str(), false), nullptr);
    EXPECT_EQ(LoadApplication(nullptr, false), nullptr);
    // The script element itself is complete, but the missing end tag of the root must keep it from
    // running.
    EXPECT_EQ(Load("<Application><Script>alt = 1</Script>"), nullptr);
    EXPECT_EQ(Load("<View><Script>alt = 1</Script><Event><OnStartup>alt = 2</OnStartup></Event></View>"),
              nullptr);
    // The root name is compared with case, so this counts as another root.
    EXPECT_EQ(Load("<application><Script>alt = 1</Script></application>"), nullptr);
    // Each script and handler above would set alt, so nil shows that none of them ran.
    EXPECT_TRUE(Eval("alt == nil").ToBoolean());
    // Broken markup is reported; a missing document and another root are silent.
    EXPECT_EQ(capture.Take().size(), 1u);
}

TEST_F(ApplicationLoadTest, OnlyTheApplicationEventsAreBound)
{
    Application* application = Load(R"(
        <Application>
          <Event>
            <OnClick>alt = 'clicked'</OnClick>
            <OnStartup/>
            <OnCommand value="nobody.knows"/>
          </Event>
        </Application>)");
    ASSERT_NE(application, nullptr);
    ApplicationBinder* binder = application->PeekBinder();
    ASSERT_NE(binder, nullptr);
    EXPECT_FALSE(binder->HasHandler("OnClick"));
    // A child with neither value nor text binds nothing.
    EXPECT_FALSE(binder->HasHandler("OnStartup"));
    // The handler counts as bound although its function does not exist, because the name is not
    // checked while loading.
    EXPECT_TRUE(binder->HasHandler("OnCommand"));
    // An event the application does not have is said at once, named by the document's path.
    const std::string document = dir.Path("app.xml").u8string();
    EXPECT_EQ(capture.Take(),
              std::vector<std::string>{document + ":4: <OnClick> is not an event here"});
    // A function that does not exist is said at the first delivery only.
    application->OnCommand.Raise(application, "x");
    EXPECT_EQ(capture.Take(), std::vector<std::string>{document + ":6: the OnCommand handler "
                                                                  "\"nobody.knows\" does not "
                                                                  "name a function"});
    application->OnCommand.Raise(application, "x");
    EXPECT_TRUE(capture.Take().empty());
    End(application);
}

// The script makes views from a template file, a view file and an inline template, nests one in
// another, and adds a click handler and a running timer. Its id makes alt the table that holds its
// functions and variables, hence alt.Start and alt.views.
TEST_F(ApplicationLoadTest, AnEndedApplicationLeavesNoEngineObjectBehind)
{
    Write("row.xml", R"(<View size="4,4"><View id="cell"/></View>)");
    Write("panel.xml", R"(<View id="panel" size="20,20"><View template="altRow"/></View>)");
    // Taken before the load, so everything the application creates shows up in the difference.
    const int32_t before = Object::LiveCount();
    Application* application = Load(R"(
        <Application>
          <Resource type="template">
            <Template id="altRow" src="$DIR/row.xml"/>
            <Template id="altInline" size="3,3"><View id="part"/></Template>
          </Resource>
          <Script id="alt">
            views = {}
            function Start()
              views[1] = CreateView('altRow')
              views[2] = CreateView('$DIR/panel.xml')
              views[3] = GetTemplate('altInline'):CreateView('inline')
              views[1]:AddChild(views[3])
              views[2]:SetEvent('OnClick', function() end)
              ticker = Timer.CreateInstance()
              ticker:AddCallBack(function() end)
              ticker:Start()
            end
            function Exit() views = nil ticker:Stop() ticker = nil end
          </Script>
          <Event><OnStartup value="alt.Start"/><OnExit value="alt.Exit"/></Event>
        </Application>)");
    ASSERT_NE(application, nullptr);
    // Three views prove that Start ran to its third line; otherwise the count below could pass
    // with nothing created.
    EXPECT_EQ(Eval("#alt.views").ToInteger(), 3);
    End(application);
    // The exit handler only drops its references. A full collection has to follow before the
    // count, or objects that Lua has not yet collected would still be included.
    lua_gc(state, LUA_GCCOLLECT, 0);
    // What remains are the two templates the registry keeps for the process.
    EXPECT_EQ(Object::LiveCount(), before + 2);
}

} // namespace
} // namespace Sarnic
