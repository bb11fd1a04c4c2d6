// Templates, their registry and the script class "Template".
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TemplateTestSupport.h"

namespace Sarnic {
namespace {

using Test::ElementMarkup;

// Covers templates as C++ code uses them. The script side has its own fixture further down.
class TemplateClassTest : public Test::TemplateTest {};

// The name given to CreateView becomes the view's id in place of the template's own "box", and a
// null name gives an empty id.
TEST_F(TemplateClassTest, InlineMarkupIsTheTemplateElementWithItsAttributesAndChildren)
{
    const RefPtr<Template> templ =
        ReadTemplate(R"(<Template id="box" size="30,20"><View id="inner"/></Template>)");
    ASSERT_NE(templ.get(), nullptr);
    EXPECT_STREQ(templ->GetID(), "box");
    // ReadTemplate's ElementMarkup is a local that is gone by now, so the template must be able to
    // reach its element without it.
    EXPECT_STREQ(snGetOrvixTagName(templ->GetTag()), "Template");

    const RefPtr<View> named = AdoptRef(templ->CreateView("row"));
    const RefPtr<View> unnamed = AdoptRef(templ->CreateView(nullptr));
    ASSERT_NE(named.get(), nullptr);
    ASSERT_NE(unnamed.get(), nullptr);
    EXPECT_STREQ(named->GetID(), "row");
    EXPECT_STREQ(unnamed->GetID(), "");
    EXPECT_EQ(named->GetSize(), SNSize(30, 20));
    EXPECT_NE(named->GetChildView("inner"), nullptr);
    // Each view is a new one with its own parts.
    EXPECT_NE(named->GetChildView("inner"), unnamed->GetChildView("inner"));
}

// With src the file is the whole source: neither size="1,1" nor the child "ignored" of the element
// reaches a view.
TEST_F(TemplateClassTest, SrcMarkupLoadsOnFirstUseOnceAndTheElementContentIsNotKept)
{
    SnTest::TempDir dir;
    const std::string path = dir.Write("row.xml", R"(<View size="7,9"/>)");
    const RefPtr<Template> templ = ReadTemplate("<Template id=\"row\" size=\"1,1\" src=\"" + path +
                                   "\"><View id=\"ignored\"/></Template>");
    ASSERT_NE(templ.get(), nullptr);
    EXPECT_EQ(templ->GetSrc(), path);

    const RefPtr<View> first = AdoptRef(templ->CreateView("a"));
    ASSERT_NE(first.get(), nullptr);
    // The 7,9 is from the file. The element's own 1,1 would show here if its attributes were mixed
    // in.
    EXPECT_EQ(first->GetSize(), SNSize(7, 9));
    EXPECT_EQ(first->GetFirstChild(), nullptr);
    // The document was read once: the template no longer needs the file.
    std::filesystem::remove(dir.Path("row.xml"));
    // The file has been deleted, so this view can only come from the document kept since the first
    // call.
    const RefPtr<View> second = AdoptRef(templ->CreateView("b"));
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(second->GetSize(), SNSize(7, 9));
}

// A failure is not remembered. The file is missing at the first call and present at the second,
// and the same template object then delivers the view.
TEST_F(TemplateClassTest, AFailedLoadMakesNoViewAndIsTriedAgain)
{
    SnTest::TempDir dir;
    const RefPtr<Template> templ =
        ReadTemplate("<Template id=\"late\" src=\"" + dir.Utf8("late.xml") + "\"/>");
    ASSERT_NE(templ.get(), nullptr);
    // A null result carries no reference, so there is nothing to adopt.
    EXPECT_EQ(templ->CreateView("x"), nullptr);
    EXPECT_EQ(templ->GetTag(), nullptr);

    dir.Write("late.xml", R"(<View size="2,3"/>)");
    const RefPtr<View> view = AdoptRef(templ->CreateView("x"));
    ASSERT_NE(view.get(), nullptr);
    EXPECT_EQ(view->GetSize(), SNSize(2, 3));
}

// Counts live objects to see who owns a template. The count is compared with a baseline because
// other objects may exist already.
TEST_F(TemplateClassTest, TheRegistryHoldsOneReferenceAndTheLaterTemplateOfAnIdWins)
{
    const int32_t before = Object::LiveCount();
    // The reference that ReadTemplate returned ends inside Register, which leaves the registry's
    // and raises the count by exactly one.
    Template* first = Register(R"(<Template id="row" size="1,1"/>)");
    EXPECT_EQ(Object::LiveCount(), before + 1);
    EXPECT_EQ(TemplateMgr::Instance().Find("row"), first);

    // This destroys the earlier template, so the pointer first dangles from here on and must not
    // be used again.
    Template* second = Register(R"(<Template id="row" size="2,2"/>)");
    EXPECT_EQ(TemplateMgr::Instance().Find("row"), second);
    // The earlier one was released by the registry, its only owner.
    EXPECT_EQ(Object::LiveCount(), before + 1);

    // Registering the same template again keeps it.
    TemplateMgr::Instance().Register(second);
    // The registry's reference is the only one. Releasing the old entry before taking the new one
    // would destroy the template that is being registered, and the count would fall back to the
    // baseline.
    EXPECT_EQ(TemplateMgr::Instance().Find("row"), second);
    EXPECT_EQ(Object::LiveCount(), before + 1);

    // A template without an id is filed under the empty id. Lookup is case-sensitive, so "Row"
    // does not find "row", and a null id finds nothing.
    Template* unnamed = Register("<Template/>");
    EXPECT_EQ(TemplateMgr::Instance().Find(""), unnamed);
    EXPECT_EQ(TemplateMgr::Instance().Find("Row"), nullptr);
    EXPECT_EQ(TemplateMgr::Instance().Find(nullptr), nullptr);
    EXPECT_FALSE(TemplateMgr::Instance().Register(nullptr));
}

// The element name must match exactly: another element, a lower-case first letter and one letter
// too many each give null.
TEST_F(TemplateClassTest, OnlyATemplateElementMakesATemplate)
{
    for (const char* text : {"<View/>", "<template/>", "<Templates/>"}) {
        ElementMarkup markup(text);
        EXPECT_EQ(TemplateSerializer::CreateFromTag(markup.Name(), markup.Root()), nullptr)
            << text;
    }
}

// A Template element inside a view belongs to that view. It is found through GetTemplate, and the
// global registry does not know its id.
TEST_F(TemplateClassTest, AViewKeepsItsOwnTemplatesOutsideTheRegistry)
{
    const RefPtr<View> view = ReadView(R"(<View><Template id="item" size="4,4"/></View>)");
    ASSERT_NE(view.get(), nullptr);
    // GetTemplate returns a more general type, hence the cast. The pointer is borrowed from the
    // view, which must stay alive while it is used.
    auto* templ = dynamic_cast<Template*>(view->GetTemplate("item"));
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(TemplateMgr::Instance().Find("item"), nullptr);
    // Its children are not views of the view: the markup is kept for later.
    EXPECT_EQ(view->GetFirstChild(), nullptr);
    const RefPtr<View> item = AdoptRef(templ->CreateView("i"));
    ASSERT_NE(item.get(), nullptr);
    EXPECT_EQ(item->GetSize(), SNSize(4, 4));
}

// The script counts its own runs in a global. Two views give 2; a run while the template itself
// was read would make it 3.
TEST_F(TemplateClassTest, AScriptInsideATemplateRunsOnceForEveryView)
{
    const RefPtr<Template> templ = ReadTemplate(
        "<Template><Script>templateViews = (templateViews or 0) + 1</Script></Template>");
    ASSERT_NE(templ.get(), nullptr);
    const RefPtr<View> a = AdoptRef(templ->CreateView("a"));
    const RefPtr<View> b = AdoptRef(templ->CreateView("b"));
    EXPECT_EQ(Eval("templateViews").ToInteger(), 2);
    // The global lives in the engine's script state, so it is removed here to keep it from later
    // tests.
    Run("templateViews = nil");
}

// The script class ---------------------------------------------------------------------

class TemplateScriptTest : public Test::TemplateTest {
protected:
    // The base comes first because PushObject needs its script state. lua_setglobal then takes the
    // pushed object off the stack and names it holder, which the scripts below start from.
    void SetUp() override
    {
        TemplateTest::SetUp();
        view = ReadView(R"(<View><Template id="item" size="5,6"/></View>)");
        ASSERT_NE(view.get(), nullptr);
        PushObject(state, view.get());
        lua_setglobal(state, "holder");
    }
    // The order is the reverse of SetUp: the script globals go while the state is still usable,
    // then the fixture's own reference, then the base.
    void TearDown() override
    {
        Run("holder = nil made = nil");
        view.Reset();
        TemplateTest::TearDown();
    }

    // The fixture's own reference to the view that scripts see as holder.
    RefPtr<View> view;
};

TEST_F(TemplateScriptTest, CreateViewMakesAViewThatLivesWithItsScriptObject)
{
    EXPECT_TRUE(Run("made = holder:GetTemplate('item'):CreateView('row')").empty());
    EXPECT_EQ(Eval("made:GetType()").GetString(), "View");
    EXPECT_EQ(Eval("made:GetID()").GetString(), "row");
    // GetSize returns width and height, and select(1, ...) passes both on. The value compared is
    // the first, the width 5.
    EXPECT_EQ(Eval("select(1, made:GetSize())").ToInteger(), 5);
    EXPECT_EQ(Eval("holder:GetTemplate('item'):GetType()").GetString(), "Template");

    // The script object holds the view's only reference.
    const int32_t alive = Object::LiveCount();
    // Setting the global to nil only makes the script object unreachable. The view is released
    // when the collector finalizes that object, so a full collection has to run before counting.
    Run("made = nil");
    lua_gc(state, LUA_GCCOLLECT, 0);
    EXPECT_EQ(Object::LiveCount(), alive - 1);
}

// A number is accepted in the usual Lua way and turned into text, so 12 gives the id "12", while a
// missing name and nil both give an empty one.
TEST_F(TemplateScriptTest, TheNameMayBeLeftOutOrANumberButNothingElse)
{
    EXPECT_EQ(Eval("holder:GetTemplate('item'):CreateView():GetID()").GetString(), "");
    EXPECT_EQ(Eval("holder:GetTemplate('item'):CreateView(nil):GetID()").GetString(), "");
    EXPECT_EQ(Eval("holder:GetTemplate('item'):CreateView(12):GetID()").GetString(), "12");

    // In a colon call the template is argument 1 and the table argument 2, but Lua leaves self out
    // of the count for methods and says #1.
    const auto wrong = Run("holder:GetTemplate('item'):CreateView({})");
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_NE(wrong[0].find("bad argument #1 to 'CreateView'"), std::string::npos) << wrong[0];
    // With a dot no self is passed. The string 'x' stands in its place and is refused, which gives
    // #1 again for a different reason.
    const auto dotted = Run("holder:GetTemplate('item').CreateView('x')");
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_NE(dotted[0].find("bad argument #1 to 'CreateView'"), std::string::npos)
        << dotted[0];
}

} // namespace
} // namespace Sarnic
