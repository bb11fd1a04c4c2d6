// The "template" attribute of view elements: registered templates, template files, and
// templates that name themselves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TemplateTestSupport.h"

namespace Sarnic {
namespace {

// Tests that call Register leave templates in the registry. The TearDown of the base fixture
// clears it, so ids such as "row" can be used again by the next test.
class TemplateAttributeTest : public Test::TemplateTest {};

// The template's attributes and children are applied before the element's own. What the element
// repeats replaces the template's value, and what it leaves out stays.
TEST_F(TemplateAttributeTest, TheTemplateIsReadFirstAndTheViewRefinesIt)
{
    Register(R"(<Template id="card" size="40,30" visible="false">
                  <View id="title" size="10,10"/><View id="body" size="1,1"/>
                </Template>)");

    const RefPtr<View> plain =
        ReadView(R"(<View template="card"><View id="title" size="20,5"/></View>)");
    ASSERT_NE(plain.get(), nullptr);
    // No id of its own: the template's stays.
    EXPECT_STREQ(plain->GetID(), "card");
    // The element gives neither size nor visible, so 40,30 and false can only come from the
    // template.
    EXPECT_EQ(plain->GetSize(), SNSize(40, 30));
    EXPECT_FALSE(plain->GetVisible());
    // The child of the same id is the template's, read again; nothing is added.
    ASSERT_NE(plain->GetChildView("title"), nullptr);
    // The template made title with 10,10. The element's child of the same id sets 20,5 on that
    // same view.
    EXPECT_EQ(plain->GetChildView("title")->GetSize(), SNSize(20, 5));
    // Document order in the template is title, then body. A second title would have been appended
    // after body, so body being last shows that the child was reused.
    EXPECT_EQ(plain->GetLastChild(), plain->GetChildView("body"));

    // Here the element has its own id and visible, and both win over "card" and false.
    const RefPtr<View> own = ReadView(R"(<View id="mine" template="card" visible="true"/>)");
    ASSERT_NE(own.get(), nullptr);
    EXPECT_STREQ(own->GetID(), "mine");
    EXPECT_TRUE(own->GetVisible());
}

TEST_F(TemplateAttributeTest, ANameThatIsNoTemplateIsTheMarkupFileAtThatPath)
{
    SnTest::TempDir dir;
    // The file's root is read into the view whatever its name.
    for (const char* root : {"View", "Template", "Image"}) {
        // For "Image" this writes Image.xml holding an Image element of size 8,4 with one View
        // inside. The returned path goes into the template attribute as it is.
        const std::string file = dir.Write(std::string(root) + ".xml",
                                           "<" + std::string(root) +
                                               R"( size="8,4"><View id="x"/></)" + root + ">");
        const RefPtr<View> fromFile = ReadView("<View template=\"" + file + "\"/>");
        ASSERT_NE(fromFile.get(), nullptr) << root;
        EXPECT_EQ(fromFile->GetSize(), SNSize(8, 4)) << root;
        EXPECT_NE(fromFile->GetChildView("x"), nullptr) << root;
    }

    // No such file: as if no template had been named, with one message.
    capture.Take();
    const RefPtr<View> plain =
        ReadView("<View size=\"1,2\" template=\"" + dir.Utf8("missing.xml") + "\"/>");
    ASSERT_NE(plain.get(), nullptr);
    // The attributes and children beside the failed template attribute are still read, so the size
    // is the element's own and there is no child from elsewhere.
    EXPECT_EQ(plain->GetSize(), SNSize(1, 2));
    EXPECT_EQ(plain->GetFirstChild(), nullptr);
    const std::vector<std::string> messages = capture.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("is neither a registered template nor a markup file"),
              std::string::npos);
}

// A template that leads back to itself is refused once, with one message, and everything
// else of the markup is read.
struct CycleCase {
    // Becomes the test's name once its spaces are replaced, so it must be unique among the cases
    // and hold just letters, digits and spaces.
    const char* what;
    // Registered in this order before the view is read. A template may name one that comes later
    // in the list, because names are looked up when a view is made.
    std::vector<std::string> templates;
    std::string view;
};

// WithParamInterface is used instead of TestWithParam because TemplateTest already brings in
// testing::Test, and a second copy of that base would be ambiguous.
class TemplateCycleTest : public Test::TemplateTest,
                          public testing::WithParamInterface<CycleCase> {};

TEST_P(TemplateCycleTest, IsRefusedWithOneMessageAndReadingGoesOn)
{
    for (const std::string& text : GetParam().templates)
        Register(text);
    // Drops whatever registering has said, so that the counts below cover the reading of the view
    // alone.
    capture.Take();
    const RefPtr<View> view = ReadView(GetParam().view);
    ASSERT_NE(view.get(), nullptr);
    const std::vector<std::string> messages = capture.Take();
    EXPECT_EQ(CycleMessages(messages), 1) << testing::PrintToString(messages);
    // The first check counts messages about a cycle, this one counts them all. Together they show
    // that the refusal brings no other message with it.
    EXPECT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
    // The attribute after the refused template and the view's own child were read.
    EXPECT_EQ(view->GetSize(), SNSize(6, 6));
    EXPECT_NE(view->GetChildView("own"), nullptr);
}

// The cases reach the loop by longer and longer ways. In the chain, the view names a, a names b
// and b names a again: that last step is refused, yet size="6,6" on b is still read and arrives at
// the view. In the last case outer is met again two levels down inside inner.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateCycleTest,
    testing::Values(
        CycleCase{"itself", {R"(<Template id="a" template="a" size="6,6"/>)"},
                  R"(<View template="a"><View id="own"/></View>)"},
        CycleCase{"a chain",
                  {R"(<Template id="a" template="b"/>)",
                   R"(<Template id="b" template="a" size="6,6"/>)"},
                  R"(<View template="a"><View id="own"/></View>)"},
        CycleCase{"a child view",
                  {R"(<Template id="row" size="6,6"><View id="cell" template="row"/></Template>)"},
                  R"(<View template="row"><View id="own"/></View>)"},
        CycleCase{"a grandchild through another template",
                  {R"(<Template id="outer" size="6,6"><View template="inner"/></Template>)",
                   R"(<Template id="inner"><View><View template="outer"/></View></Template>)"},
                  R"(<View template="outer"><View id="own"/></View>)"}),
    [](const testing::TestParamInfo<CycleCase>& info) {
        // gtest accepts only letters, digits and underscores in a parameter name, so "a child
        // view" becomes "a_child_view".
        std::string name = info.param.what;
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        return name;
    });

TEST_F(TemplateAttributeTest, AFileThatNamesItselfIsRefusedOnce)
{
    SnTest::TempDir dir;
    // The path is needed before the file exists, since the file's text has to contain it.
    const std::string path = dir.Utf8("self.xml");
    dir.Write("self.xml", "<View size=\"6,6\" template=\"" + path + "\"><View id=\"inner\"/></View>");
    capture.Take();
    // The view opens the file, and the file's root names the same path while it is still being
    // read. That second step is refused, and the root's size and its child inner are still
    // applied.
    const RefPtr<View> view = ReadView("<View template=\"" + path + "\"/>");
    ASSERT_NE(view.get(), nullptr);
    EXPECT_EQ(CycleMessages(capture.Take()), 1);
    EXPECT_EQ(view->GetSize(), SNSize(6, 6));
    EXPECT_NE(view->GetChildView("inner"), nullptr);
}

// CreateView enters the template without any template attribute, so the template has to count as
// being read from that call on. Otherwise cell would be filled from row once more before the loop
// was noticed.
TEST_F(TemplateAttributeTest, AViewMadeFromATemplateRefusesItInsideItself)
{
    // The raw pointer stays usable because the registry holds the reference until TearDown.
    Template* row = Register(R"(<Template id="row" size="6,6"><View id="cell" template="row"/></Template>)");
    capture.Take();
    const RefPtr<View> view = AdoptRef(row->CreateView("r"));
    ASSERT_NE(view.get(), nullptr);
    EXPECT_EQ(CycleMessages(capture.Take()), 1);
    View* cell = view->GetChildView("cell");
    ASSERT_NE(cell, nullptr);
    // The refused template adds nothing to cell, so the nesting ends there.
    EXPECT_EQ(cell->GetFirstChild(), nullptr);
}

// What matters is whether a template is still being read, not whether it was used before. The view
// l is done with "cell" when r names it, so r gets its 3,3 and no message appears.
TEST_F(TemplateAttributeTest, ATemplateUsedTwiceSideBySideIsNoCycle)
{
    Register(R"(<Template id="cell" size="3,3"/>)");
    Register(R"(<Template id="pair" size="6,3"><View id="l" template="cell"/><View id="r" template="cell"/></Template>)");
    capture.Take();
    const RefPtr<View> view = ReadView(R"(<View template="pair"/>)");
    ASSERT_NE(view.get(), nullptr);
    EXPECT_TRUE(capture.Take().empty());
    ASSERT_NE(view->GetChildView("r"), nullptr);
    EXPECT_EQ(view->GetChildView("r")->GetSize(), SNSize(3, 3));
}

} // namespace
} // namespace Sarnic
