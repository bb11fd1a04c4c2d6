#include "object/ApplicationBinder.h"

#include <memory>

#include <gtest/gtest.h>

#include "ScriptTest.h"
#include "core/RefPtr.h"
#include "object/Object.h"

namespace Sarnic {
namespace {

// An owner shaped like the application: three events, no script class (empty type name).
class TestApplication : public Object {
public:
    TestApplication() : Object("") {}
    ~TestApplication() override { binder.reset(); } // the binder goes before the events

    ApplicationBinder& GetBinder()
    {
        if (!binder)
            binder = std::make_unique<ApplicationBinder>(*this, OnStartup, OnExit, OnCommand);
        return *binder;
    }

    ApplicationBinder::LifeEvent OnStartup;
    ApplicationBinder::LifeEvent OnExit;
    ApplicationBinder::CommandEvent OnCommand;
    std::unique_ptr<ApplicationBinder> binder;
};

class ApplicationBinderTest : public Test::ScriptTest {
protected:
    void TearDown() override
    {
        app.Reset();
        Run("got = nil");
        ScriptTest::TearDown();
    }

    // The handlers' record: the number of arguments and each as text.
    static constexpr const char* kRecord =
        "local n = select('#', ...) local t = {...}"
        " for i = 1, n do t[i] = tostring(t[i]) end got = n .. ':' .. table.concat(t, ' ', 1, n)";

    std::string Got() { return Eval("got").ToString("<none>"); }

    // The sender argument is not used by the binder: it pushes its owner. (No application
    // class exists in this layer to be the sender.)
    RefPtr<TestApplication> app = AdoptRef(new TestApplication());
};

TEST_F(ApplicationBinderTest, HandlersGetTheApplicationAsNilAndTheCommandText)
{
    ApplicationBinder& binder = app->GetBinder();
    EXPECT_TRUE(binder.BindCode("OnStartup", kRecord));
    EXPECT_TRUE(binder.BindCode("OnCommand", kRecord));
    EXPECT_FALSE(binder.BindCode("OnClick", kRecord)); // not an event of the application
    EXPECT_TRUE(binder.HasHandler("OnStartup"));
    EXPECT_FALSE(binder.HasHandler("OnExit"));

    app->OnStartup.Raise(nullptr);
    EXPECT_EQ(Got(), "1:nil");
    app->OnCommand.Raise(nullptr, "open file");
    EXPECT_EQ(Got(), "2:nil open file");
    app->OnExit.Raise(nullptr); // nothing bound
    EXPECT_EQ(Got(), "2:nil open file");
}

TEST_F(ApplicationBinderTest, BindingsReplaceAndUnbind)
{
    ApplicationBinder& binder = app->GetBinder();
    Run("appHandlers = {} function appHandlers.exit() got = 'exit' end");
    binder.BindCode("OnExit", "got = 'code'");
    binder.BindFunction("OnExit", "appHandlers.exit");
    app->OnExit.Raise(nullptr);
    EXPECT_EQ(Got(), "exit");
    binder.Unbind("OnExit");
    Run("got = nil");
    app->OnExit.Raise(nullptr);
    EXPECT_EQ(Got(), "<none>");
    Run("appHandlers = nil");
    EXPECT_TRUE(capture.Take().empty());
}

} // namespace
} // namespace Sarnic
