// Load-only mode through the exports. Once on it stays on for the rest of the process, so
// this program has one test, in phases.
#include <string>

#include <gtest/gtest.h>

#include "ApiTestDocuments.h"
#include "snEngine.h"

namespace Sarnic {
namespace {

using Test::ApiDocuments;

TEST(LoadOnlyApiTest, LoadOnlyModeRunsNoScriptAndBindsNothingForTheRestOfTheProcess)
{
    ApiDocuments docs;
    const std::string app = docs.Write("app.xml", R"(
        <Application>
          <Script>loRuns = (loRuns or 0) + 1</Script>
          <Script id="loModule" src="$DIR/module.lua"/>
          <Event>
            <OnStartup>loStartups = (loStartups or 0) + 1</OnStartup>
            <OnCommand>loCommands = (loCommands or 0) + 1</OnCommand>
          </Event>
        </Application>)");
    docs.Write("module.lua", "loaded = true");
    const std::string view = docs.Write("view.xml", "<View/>");

    // A document that does not load leaves the mode as it was.
    EXPECT_EQ(snLoadApplication((docs.Dir() + "/missing.xml").c_str()), 1);
    EXPECT_EQ(snEndApplication(), 0);
    EXPECT_EQ(snRunApplication(app.c_str()), 1);
    EXPECT_EQ(snOnCommand("x"), 1);
    EXPECT_EQ(snEndApplication(), 1);
    EXPECT_EQ(docs.Eval("loRuns"), "1");
    EXPECT_EQ(docs.Eval("loModule.loaded"), "true");
    EXPECT_EQ(docs.Eval("loStartups"), "1");
    EXPECT_EQ(docs.Eval("loCommands"), "1");

    // A document that loads switches the mode on even when its root is no application.
    EXPECT_EQ(snLoadApplication(view.c_str()), 1);
    EXPECT_EQ(snEndApplication(), 0);

    // From now on nothing runs and nothing binds, whichever export loads.
    docs.Run("loModule = nil");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(round == 0 ? snRunApplication(app.c_str()) : snLoadApplication(app.c_str()), 1);
        EXPECT_EQ(snOnCommand("y"), 1);
        EXPECT_EQ(snEndApplication(), 1);
        EXPECT_EQ(docs.Eval("loRuns"), "1") << round;
        EXPECT_EQ(docs.Eval("loModule"), "nil") << round;
        EXPECT_EQ(docs.Eval("loStartups"), "1") << round;
        EXPECT_EQ(docs.Eval("loCommands"), "1") << round;
    }
}

} // namespace
} // namespace Sarnic
