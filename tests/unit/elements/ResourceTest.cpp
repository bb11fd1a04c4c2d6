// "Resource" elements: templates and fonts, and documents loaded once per process.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"
#include "ElementMarkup.h"
#include "elements/Resource.h"
#include "markup/Template.h"
#include "markup/TemplateMgr.h"
#include "snTextRender.h"

namespace Sarnic {
namespace {

using Test::ElementMarkup;

class ResourceTest : public Test::ApplicationTest {
protected:
    void TearDown() override
    {
        Run("rsFirst = nil rsSecond = nil");
        ApplicationTest::TearDown();
    }
    static Template* Find(const char* name) { return TemplateMgr::Instance().Find(name); }
    // Loads and ends an application, for what its resources leave behind.
    void RunApplication(const std::string& text)
    {
        Application* application = Load(text);
        ASSERT_NE(application, nullptr);
        End(application);
    }
};

TEST_F(ResourceTest, ATemplateResourceRegistersItsTemplateChildren)
{
    RunApplication(R"(
        <Application>
          <Resource type="template">
            <Template id="rsA" size="1,1"/>
            <View id="rsView"/>
            <Template id="rsB"><View/></Template>
          </Resource>
          <Resource type="picture"><Template id="rsC"/></Resource>
        </Application>)");
    ASSERT_NE(Find("rsA"), nullptr);
    ASSERT_NE(Find("rsB"), nullptr);
    EXPECT_EQ(Find("rsView"), nullptr);
    EXPECT_EQ(Find("rsC"), nullptr);
}

TEST_F(ResourceTest, ASrcDocumentIsLoadedOnceForTheWholeProcess)
{
    Write("shared.xml", R"(<Templates><Template id="rsRow" size="1,1"/></Templates>)");
    RunApplication(R"(
        <Application>
          <Resource type="template" src="$DIR/shared.xml"/>
          <Script>rsFirst = GetTemplate('rsRow')</Script>
          <Resource type="template" src="$DIR/shared.xml"/>
          <Script>rsSecond = GetTemplate('rsRow')</Script>
        </Application>)");
    Object* first = GlobalObject("rsFirst");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalObject("rsSecond"), first);
    EXPECT_EQ(LoadedResourcePaths().count(Dir() + "/shared.xml"), 1u);

    // A later application that names the same document gets what was loaded then.
    Write("shared.xml", R"(<Templates><Template id="rsRow" size="2,2"/></Templates>)");
    RunApplication(R"(
        <Application><Resource type="template" src="$DIR/shared.xml"/></Application>)");
    EXPECT_EQ(Find("rsRow"), first);
}

TEST_F(ResourceTest, ADocumentThatDoesNotLoadIsTriedOnce)
{
    // Broken markup says so each time it is read, so one message means one try.
    Write("broken.xml", "<Templates><Template id=\"rsBroken\">");
    capture.Take();
    RunApplication(R"(
        <Application>
          <Resource type="template" src="$DIR/broken.xml"/>
          <Resource type="template" src="$DIR/broken.xml"/>
          <Resource type="font" src="$DIR/broken.xml"/>
          <Resource type="template" src="$DIR/absent.xml"/>
          <Resource type="template" src="$DIR/absent.xml"/>
        </Application>)");
    // The broken document says why once, and each resource whose file gives nothing says so.
    const std::vector<std::string> messages = capture.Take();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("broken.xml' is not valid markup"), std::string::npos);
    const std::string document = dir.Path("app.xml").u8string();
    EXPECT_EQ(messages[1], document + ":3: the resource file \"" + Dir() +
                               "/broken.xml\" cannot be read");
    EXPECT_EQ(messages[2], document + ":6: the resource file \"" + Dir() +
                               "/absent.xml\" cannot be read");
    EXPECT_EQ(LoadedResourcePaths().count(Dir() + "/broken.xml"), 1u);
    EXPECT_EQ(LoadedResourcePaths().count(Dir() + "/absent.xml"), 1u);
}

// Fonts --------------------------------------------------------------------------------

// A monospaced face tells a registered font from the proportional system face that the
// text renderer falls back to when it cannot load a file.
constexpr char kMonoFace[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

bool DrawsMonospaced(const char* font)
{
    const snGraphicRect box{0, 0, 1000, 100};
    snGraphicRect narrow{}, wide{};
    snMeasureText(&box, "iiii", SN_DT_SINGLELINE, font, &narrow);
    snMeasureText(&box, "WWWW", SN_DT_SINGLELINE, font, &wide);
    return narrow.right - narrow.left > 0 &&
           narrow.right - narrow.left == wide.right - wide.left;
}

class FontResourceTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        if (!std::filesystem::exists(kMonoFace))
            GTEST_SKIP() << "no " << kMonoFace;
        std::filesystem::create_directories(dir.Path("fonts"));
        std::filesystem::create_directories(dir.Path("doc/faces"));
        std::filesystem::copy_file(kMonoFace, dir.Path("fonts/mono.ttf"));
        std::filesystem::copy_file(kMonoFace, dir.Path("doc/faces/mono.ttf"));
    }
};

TEST_F(FontResourceTest, RelativeFontFilesAreFoundBesideTheDocument)
{
    // The working directory is elsewhere: only the document's folder finds the files.
    Write("doc/fonts.xml", R"(<Font name="rs.fromSrc" file="faces/mono.ttf" size="12"/>)");
    RunApplication(R"(
        <Application>
          <Resource type="font">
            <Font name="rs.inline" file="fonts/mono.ttf" size="12"/>
          </Resource>
          <Resource type="font" src="$DIR/doc/fonts.xml"/>
        </Application>)");
    EXPECT_TRUE(DrawsMonospaced("rs.inline"));
    EXPECT_TRUE(DrawsMonospaced("rs.fromSrc"));

    // The folder holds only while the resource registers its fonts.
    ElementMarkup later(R"(<Font name="rs.later" file="fonts/mono.ttf" size="12"/>)");
    snRegisterFont(later.Root());
    EXPECT_FALSE(DrawsMonospaced("rs.later"));
}

} // namespace
} // namespace Sarnic
