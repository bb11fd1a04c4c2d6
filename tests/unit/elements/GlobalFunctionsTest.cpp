// The global script functions "CreateView", "GetTemplate", "GetRootView", "ExitProgram".
#include <string>

#include <gtest/gtest.h>

#include "References.h"
#include "ApplicationTestSupport.h"
#include "QuitRequest.h"
#include "elements/GlobalFunctions.h"
#include "markup/Template.h"
#include "markup/TemplateMgr.h"
#include "markup/TemplateSerializer.h"
#include "ElementMarkup.h"
#include "object/RootViewMgr.h"
#include "object/View.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::ElementMarkup;
using Test::TakeQuitRequest;

// Scripts leave their results in globals starting with "gf", which the C++ side then inspects
// through Eval() or GlobalObject().
class GlobalFunctionsTest : public Test::ApplicationTest {
protected:
    void TearDown() override
    {
        // The globals are cleared before the base class tears down, while scripts can still run,
        // so that no view or template is held by a global beyond its test.
        Run("gfView = nil gfTemplate = nil gfRun = nil");
        ApplicationTest::TearDown();
    }

    // The local reference ends with this function, yet tests find the template later, so the
    // manager has to keep it alive. Nothing here unregisters it, which is why each registered id
    // in these tests is different.
    void RegisterTemplate(const std::string& text)
    {
        ElementMarkup markup(text);
        const RefPtr<Template> templ =
            AdoptRef(TemplateSerializer::CreateFromTag(markup.Name(), markup.Root()));
        TemplateMgr::Instance().Register(templ.get());
    }

    // The type of what CreateView answers for the name ("nil" for nothing).
    std::string CreateViewType(const std::string& name)
    {
        // The name is pasted between single quotes, so it must not contain a quote or a backslash.
        // The result stays in gfView for further checks, and each call overwrites the one before,
        // also with nil.
        Run("gfView = CreateView('" + name + "')");
        return Eval("gfView and gfView:GetType() or 'nil'").GetString();
    }
};

TEST_F(GlobalFunctionsTest, CreateViewMakesViewsFromTemplatesWithAViewDocument)
{
    Write("card.xml", R"(<View id="card" size="9,8"><View id="title"/></View>)");
    RegisterTemplate("<Template id=\"gfCard\" src=\"" + Dir() + "/card.xml\"/>");
    RegisterTemplate(R"(<Template id="gfInline" size="3,3"/>)");
    RegisterTemplate("<Template id=\"gfGone\" src=\"" + Dir() + "/gone.xml\"/>");

    EXPECT_EQ(CreateViewType("gfCard"), "View");
    // An uncounted pointer, kept alive by the global gfView. The checks on it come before the next
    // CreateViewType() call, which replaces that global.
    auto* view = dynamic_cast<View*>(GlobalObject("gfView"));
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetID(), "card");
    EXPECT_EQ(view->GetSize(), SNSize(9, 8));
    EXPECT_NE(view->GetChildView("title"), nullptr);
    // Creating a view does not show it: registering it as a root view is left to the caller.
    EXPECT_FALSE(RootViewMgr::Instance().Contains(view));

    // The markup of an inline template is a "Template" element, and a template whose
    // document is missing has none.
    EXPECT_EQ(CreateViewType("gfInline"), "nil");
    EXPECT_EQ(CreateViewType("gfGone"), "nil");
}

TEST_F(GlobalFunctionsTest, CreateViewReadsAViewFileAtAPath)
{
    Write("panel.xml", R"(<View id="panel" size="5,5"/>)");
    EXPECT_EQ(CreateViewType(Dir() + "/panel.xml"), "View");
    EXPECT_EQ(Eval("gfView:GetID()").GetString(), "panel");
}

TEST_F(GlobalFunctionsTest, APathThatGivesNoViewDocumentAnswersNilAndLeavesNothingBehind)
{
    // Each script would set gfRun if it ran. The first two files are well formed but have the
    // wrong root element, and the third never closes its View.
    Write("app.xml", R"(<Application><Script>gfRun = 'application'</Script></Application>)");
    Write("image.xml", R"(<Image size="2,2"><Script>gfRun = 'image'</Script></Image>)");
    Write("broken.xml", R"(<View><Script>gfRun = 'broken'</Script>)");
    // Object counts show leaks that a nil answer would hide, such as a half-built view from the
    // broken file. The last name, "/", leads to the test folder itself.
    const int32_t before = Object::LiveCount();
    for (const char* name : {"/app.xml", "/image.xml", "/broken.xml", "/missing.xml", "/"}) {
        EXPECT_EQ(CreateViewType(Dir() + name), "nil") << name;
        EXPECT_EQ(Object::LiveCount(), before) << name;
    }
    // No script of a rejected document may have run, not even the ones that were complete.
    EXPECT_TRUE(Eval("gfRun == nil").ToBoolean());
}

TEST_F(GlobalFunctionsTest, NamesMustBeStringsOrNumbers)
{
    // No argument, a table, nil and a boolean are all refused with one error that names the
    // argument, instead of being looked up as some name.
    for (const char* call : {"CreateView()", "CreateView({})", "GetTemplate(nil)", "GetRootView(true)"}) {
        const auto errors = Run(call);
        ASSERT_EQ(errors.size(), 1u) << call;
        EXPECT_NE(errors[0].find("bad argument #1"), std::string::npos) << errors[0];
    }
    RegisterTemplate(R"(<Template id="42"/>)");
    // Lua turns numbers into strings where a string is asked for, so 42 finds the id "42".
    EXPECT_EQ(Eval("GetTemplate(42):GetID()").GetString(), "42");
}

TEST_F(GlobalFunctionsTest, GetTemplateFindsRegisteredTemplatesOnly)
{
    RegisterTemplate(R"(<Template id="gfRow" size="6,2"/>)");
    EXPECT_EQ(Eval("GetTemplate('gfRow'):GetType()").GetString(), "Template");
    // In scripts GetSize() returns several values; select(2, ...) starts at the second, the height
    // 2 of "6,2".
    EXPECT_EQ(Eval("select(2, GetTemplate('gfRow'):CreateView('r'):GetSize())").ToInteger(), 2);
    // Ids are case-sensitive.
    EXPECT_TRUE(Eval("GetTemplate('gfrow') == nil").ToBoolean());
}

TEST_F(GlobalFunctionsTest, GetRootViewFindsOnlyRegisteredRootViews)
{
    const RefPtr<View> shown = MakeRef<View>();
    const RefPtr<View> hidden = MakeRef<View>();
    shown->SetID("gfRoot");
    hidden->SetID("gfLoose");
    RootViewMgr::Instance().Register(shown.get(), nullptr);
    EXPECT_EQ(Eval("GetRootView('gfRoot'):GetID()").GetString(), "gfRoot");
    // This view is alive and has an id as well; only the registration is absent.
    EXPECT_TRUE(Eval("GetRootView('gfLoose') == nil").ToBoolean());
    RootViewMgr::Instance().Unregister(shown.get());
    EXPECT_TRUE(Eval("GetRootView('gfRoot') == nil").ToBoolean());
    // A full collection clears away what the Eval calls left in the script state now, and not at
    // some later moment.
    lua_gc(state, LUA_GCCOLLECT, 0);
}

TEST_F(GlobalFunctionsTest, ExitProgramAsksTheLoopToEndAndReturns)
{
    // Takes any request left from before, so that the checks below see only this test's own.
    TakeQuitRequest();
    EXPECT_TRUE(Run("ExitProgram() gfRun = 'after'").empty());
    // The rest of the same chunk still runs: the function only records a request and does not
    // break off the script.
    EXPECT_EQ(Eval("gfRun").GetString(), "after");
    EXPECT_TRUE(TakeQuitRequest());
    // Taking the request also clears it, so the second call finds none.
    EXPECT_FALSE(TakeQuitRequest());
}

TEST_F(GlobalFunctionsTest, CreateViewFromElementTakesViewElementsOnly)
{
    ElementMarkup view(R"(<View id="v"/>)");
    ElementMarkup other(R"(<Template id="t"/>)");
    // The caller owns the returned view, hence AdoptRef. For another kind of element, or for null,
    // there is no view and nothing to release.
    const RefPtr<View> made = AdoptRef(CreateViewFromElement(view.Root()));
    ASSERT_NE(made.get(), nullptr);
    EXPECT_STREQ(made->GetID(), "v");
    EXPECT_EQ(CreateViewFromElement(other.Root()), nullptr);
    EXPECT_EQ(CreateViewFromElement(nullptr), nullptr);
}

} // namespace
} // namespace Sarnic
