// Every mistake an author can make in markup is said once, with the file and line: one
// fixture per mistake in tests/fixtures/messages, read the way the application reads it.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "core/MarkupPlace.h"
#include "elements/GlobalFunctions.h"
#include "object/View.h"

namespace Sarnic {
namespace {

struct MessageCase {
    // Relative to the fixture folder: a view file is made with "CreateView", any other
    // document runs as an application.
    const char* document;
    const char* message;
};

const MessageCase kCases[] = {
    {"views/unknown-element.xml",
     "views/unknown-element.xml:2: <Txet> is not read inside a View; did you mean <Text>?"},
    {"views/unknown-attribute.xml",
     "views/unknown-attribute.xml:1: attribute \"sise\" is not read on a View; did you mean "
     "\"size\"?"},
    {"views/bad-size.xml",
     "views/bad-size.xml:1: size=\"abc\" is not two whole numbers \"width,height\"; it is "
     "ignored"},
    {"views/bad-anchors.xml",
     "views/bad-anchors.xml:2: anchors=\"5x\" is not a whole number; it reads as 5"},
    {"views/bad-bool.xml",
     "views/bad-bool.xml:1: visible=\"yes\" is not \"true\" or \"false\"; it is ignored"},
    {"views/bad-colour.xml",
     "views/bad-colour.xml:3: color=\"red\" is not a hexadecimal colour 0xAARRGGBB; it reads "
     "as 0x00000000"},
    {"views/missing-image.xml",
     "views/missing-image.xml:2: the image file \"images/none.png\" cannot be read"},
    {"views/missing-texture.xml",
     "views/missing-texture.xml:2: the image file \"images/none.png\" cannot be read"},
    {"views/unknown-template.xml",
     "views/unknown-template.xml:1: template=\"none\" is neither a registered template nor a "
     "markup file whose root is <View>"},
    {"views/unknown-event.xml",
     "views/unknown-event.xml:3: <OnClik> is not an event here; did you mean <OnClick>?"},
    {"missing-script.xml",
     "missing-script.xml:2: the script file \"scripts/none.lua\" cannot be read"},
    {"unknown-child.xml",
     "unknown-child.xml:2: <Sript> is not read inside an Application; did you mean <Script>?"},
    {"unknown-resource-type.xml",
     "unknown-resource-type.xml:2: type=\"fnt\" is neither \"font\" nor \"template\"; the "
     "resource does nothing"},
    {"missing-resource.xml",
     "missing-resource.xml:2: the resource file \"none.xml\" cannot be read"},
    {"unresolved-handler.xml",
     "unresolved-handler.xml:3: the OnStartup handler \"nowhere.started\" does not name a "
     "function"},
    {"create-view.xml",
     "scripts/create-view.lua:2: [CreateView]:\"views/none.xml\" is neither a template nor a "
     "markup file that can be read"},
    {"set-value.xml",
     "scripts/set-value.lua:3: [Text:SetValue]:can not convert 'table' to 'string'"},
};

class MarkupMessagesTest : public Test::ApplicationTest,
                           public testing::WithParamInterface<MessageCase> {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        previous_ = std::filesystem::current_path();
        // Paths in the fixtures resolve from their folder, as for a running application.
        std::filesystem::current_path(std::string(SN_FIXTURES_DIR) + "/messages");
        ForgetReportedPlaces();
        capture.Take();
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        ApplicationTest::TearDown();
    }

    static void Read(const std::string& document)
    {
        if (document.compare(0, 6, "views/") == 0) {
            if (View* view = CreateViewByName(document.c_str()))
                view->Release();
        } else if (Application* application = LoadApplication(document.c_str(), false)) {
            End(application);
        }
    }

private:
    std::filesystem::path previous_;
};

TEST_P(MarkupMessagesTest, SaysWhatToFixOnceWithFileAndLine)
{
    const MessageCase& c = GetParam();
    Read(c.document);
    EXPECT_EQ(capture.Take(), std::vector<std::string>{c.message});
    // Read again, the document says its mistakes again.
    if (std::string(c.document).compare(0, 6, "views/") == 0) {
        Read(c.document);
        EXPECT_EQ(capture.Take(), std::vector<std::string>{c.message});
    }
}

INSTANTIATE_TEST_SUITE_P(Mistakes, MarkupMessagesTest, testing::ValuesIn(kCases));

using TemplateMessagesTest = Test::ApplicationTest;

TEST_F(TemplateMessagesTest, ATemplateSaysItsMistakeOnceForAllItsViews)
{
    capture.Take();
    const std::string templates =
        Write("templates.xml", "<Templates>\n<Template id=\"tmRow\" sise=\"1,1\"/>\n</Templates>");
    Application* application = Load("<Application><Resource type=\"template\" src=\"" +
                                     templates + "\"/></Application>");
    ASSERT_NE(application, nullptr);
    for (int i = 0; i < 3; ++i) {
        if (View* view = CreateViewByName("tmRow"))
            view->Release();
    }
    EXPECT_EQ(capture.Take(),
              std::vector<std::string>{templates + ":2: attribute \"sise\" is not read on a "
                                                   "Template; did you mean \"size\"?"});
    End(application);
}

} // namespace
} // namespace Sarnic
