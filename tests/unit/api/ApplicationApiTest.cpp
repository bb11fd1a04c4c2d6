// Application documents run through the library's exports, as a host runs them.
#include <string>

#include <gtest/gtest.h>

#include "ApiTestDocuments.h"
#include "snEngine.h"

namespace Sarnic {
namespace {

using Test::ApiDocuments;

// The library has one current application at a time, shared by all tests in the process. One left
// behind would make the next test's snRunApplication answer 0.
class ApplicationApiTest : public testing::Test {
protected:
    // Each test has to end its own application, because a 1 from snEndApplication here fails it.
    // The script globals outlive the application, so they are cleared too; otherwise an old apiRun
    // could upset a later check for nil.
    void TearDown() override
    {
        // No test leaves an application behind.
        EXPECT_EQ(snEndApplication(), 0);
        docs.Run("apiLog = nil apiView = nil apiRun = nil collectgarbage()");
    }

    // Works only once a document's script has made the apiLog table.
    std::string Log() const { return docs.Eval("table.concat(apiLog, ' | ')"); }

    ApiDocuments docs;
};

// The script's id becomes the name under which its functions are reached, so Startup is found as
// apiEvents.Startup. The startup handler receives nil for the application when the document is run
// this way.
TEST_F(ApplicationApiTest, StartupCommandAndExitReachTheirHandlersInOrder)
{
    const std::string app = docs.Write("app.xml", R"(
        <Application>
          <Script>apiLog = {}</Script>
          <Script id="apiEvents">
            function Startup(application) apiLog[#apiLog + 1] = 'startup ' .. tostring(application) end
            function Command(application, text) apiLog[#apiLog + 1] = 'command [' .. text .. ']' end
          </Script>
          <Event>
            <OnStartup value="apiEvents.Startup"/>
            <OnCommand value="apiEvents.Command"/>
            <OnExit>apiLog[#apiLog + 1] = 'exit'</OnExit>
          </Event>
        </Application>)");
    EXPECT_EQ(snRunApplication(app.c_str()), 1);
    EXPECT_EQ(Log(), "startup nil");
    // Command text arrives unchanged, with its double space, tab and line end, and an empty text
    // still calls the handler.
    EXPECT_EQ(snOnCommand("open  file.txt\t\n"), 1);
    EXPECT_EQ(snOnCommand(""), 1);
    EXPECT_EQ(Log(), "startup nil | command [open  file.txt\t\n] | command []");

    // While it is current, no other application loads.
    EXPECT_EQ(snRunApplication(app.c_str()), 0);
    EXPECT_EQ(snLoadApplication(app.c_str()), 0);
    // The document's first script resets apiLog, so an unchanged log proves that the refused loads
    // ran none of it.
    EXPECT_EQ(Log(), "startup nil | command [open  file.txt\t\n] | command []");

    EXPECT_EQ(snEndApplication(), 1);
    EXPECT_EQ(Log(), "startup nil | command [open  file.txt\t\n] | command [] | exit");
    EXPECT_EQ(snOnCommand("late"), 0);
    EXPECT_EQ(snEndApplication(), 0);
    // The fixture's cleanup does not cover this global.
    docs.Run("apiEvents = nil");
}

TEST_F(ApplicationApiTest, ADocumentThatIsNoApplicationLeavesNoneCurrent)
{
    const std::string view = docs.Write("view.xml", R"(
        <View><Script>apiRun = 'view'</Script></View>)");
    // The 1 means only that the call was accepted. That no application exists shows in the 0 from
    // snOnCommand, and the nil apiRun shows that the view's script never ran.
    EXPECT_EQ(snRunApplication(view.c_str()), 1);
    EXPECT_EQ(snOnCommand("x"), 0);
    EXPECT_EQ(docs.Eval("apiRun"), "nil");
    // A new load may follow at once.
    const std::string app = docs.Write("app.xml", "<Application/>");
    EXPECT_EQ(snRunApplication(app.c_str()), 1);
    EXPECT_EQ(snEndApplication(), 1);
}

// A template with a src yields a view with the id from that file, card, not the template's own.
// The inline apiRow gets its id from the argument of its CreateView method, while the global
// CreateView answers nil for it.
TEST_F(ApplicationApiTest, TemplatesOfResourcesMakeViews)
{
    docs.Write("card.xml", R"(<View id="card" size="12,7"><View id="title"/></View>)");
    docs.Write("templates.xml", R"(
        <Templates>
          <Template id="apiCard" src="$DIR/card.xml"/>
          <Template id="apiRow" size="4,2"><View id="cell"/></Template>
        </Templates>)");
    const std::string app = docs.Write("app.xml", R"(
        <Application>
          <Resource type="template" src="$DIR/templates.xml"/>
          <Script>
            apiLog = {}
            local card = CreateView('apiCard')
            apiLog[#apiLog + 1] = card:GetID() .. ' ' .. table.concat({card:GetSize()}, ',')
            apiLog[#apiLog + 1] = tostring(card:GetChild('title') ~= nil)
            local row = GetTemplate('apiRow'):CreateView('row1')
            apiLog[#apiLog + 1] = row:GetID() .. ' ' .. table.concat({row:GetSize()}, ',')
            apiLog[#apiLog + 1] = tostring(CreateView('apiRow'))
          </Script>
        </Application>)");
    EXPECT_EQ(snRunApplication(app.c_str()), 1);
    EXPECT_EQ(Log(), "card 12,7 | true | row1 4,2 | nil");
    EXPECT_EQ(snEndApplication(), 1);
}

// CreateView also takes a path. The second file exists but holds an application, so it gives nil
// and its script must not run, which the nil apiRun confirms.
TEST_F(ApplicationApiTest, CreateViewOfAPathWithoutAViewDocumentAnswersNil)
{
    docs.Write("other.xml", R"(<Application><Script>apiRun = 'ran'</Script></Application>)");
    docs.Write("panel.xml", R"(<View id="panel"/>)");
    const std::string app = docs.Write("app.xml", R"(
        <Application>
          <Script>
            apiLog = {}
            for _, name in ipairs({'$DIR/missing.xml', '$DIR/other.xml', '$DIR/panel.xml'}) do
              local view = CreateView(name)
              apiLog[#apiLog + 1] = view and view:GetID() or 'nil'
            end
          </Script>
        </Application>)");
    EXPECT_EQ(snRunApplication(app.c_str()), 1);
    // The document's scripts run during snRunApplication, so the log is complete once it returns.
    EXPECT_EQ(Log(), "nil | nil | panel");
    EXPECT_EQ(docs.Eval("apiRun"), "nil");
    EXPECT_EQ(snEndApplication(), 1);
}

TEST_F(ApplicationApiTest, ExitProgramReturnsAtOnceAndTheApplicationEndsNormally)
{
    const std::string app = docs.Write("app.xml", R"(
        <Application>
          <Event>
            <OnCommand>ExitProgram() apiRun = 'after exit'</OnCommand>
          </Event>
        </Application>)");
    EXPECT_EQ(snRunApplication(app.c_str()), 1);
    EXPECT_EQ(snOnCommand("quit"), 1);
    // ExitProgram does not break off the handler: the statement after it still runs, and the
    // application stays current until snEndApplication answers 1.
    EXPECT_EQ(docs.Eval("apiRun"), "after exit");
    EXPECT_EQ(snEndApplication(), 1);
}

} // namespace
} // namespace Sarnic
