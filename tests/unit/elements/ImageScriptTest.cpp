#include "elements/Image.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "ImageTestSupport.h"
#include "References.h"
#include "ScriptTest.h"
#include "VisualTestObjects.h"
#include "object/ScriptObject.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Sarnic::Test::EventLog;

// The script class "Image" on an image held by the global img; the global path names the
// red fixture picture.
class ImageScriptTest : public Sarnic::Test::ScriptTest {
protected:
    // The script class is registered once, before SetUp hands the first image to a script.
    static void SetUpTestSuite() { RegisterImageScript(); }

    void SetUp() override
    {
        ScriptTest::SetUp();
        image = MakeRef<Image>();
        image->SetSize({8, 8}, false);
        PushObject(state, image.get());
        lua_setglobal(state, "img");
        lua_pushstring(state, Sarnic::Test::kRed.c_str());
        lua_setglobal(state, "red");
    }
    void TearDown() override
    {
        Run("img = nil red = nil");
        image.Reset();
        ScriptTest::TearDown();
    }

    RefPtr<Image> image;
};

TEST_F(ImageScriptTest, SetValueLoadsThePathAndGetValueAnswersIt)
{
    EventLog log(*image);
    EXPECT_EQ(Run("img:SetValue(red)"), std::vector<std::string>{});
    EXPECT_NE(image->GetTexture(), nullptr);
    // Setting a value asks for one redraw of the full 8 by 8 area.
    EXPECT_EQ(log.Take(), "inv 0,0,8,8;");
    EXPECT_EQ(Eval("img:GetValue()").ToString(), Sarnic::Test::kRed);
    EXPECT_EQ(Eval("img:GetType()").ToString(), "Image");
    EXPECT_TRUE(Eval("img:GetTransparent()").ToBoolean());
}

TEST_F(ImageScriptTest, ValuesThatAreNoPathAreReportedAndKeepThePicture)
{
    Run("img:SetValue(red)");
    snGraphicTexture* texture = image->GetTexture();
    // The message starts with the position in the script; the chunk is named after its own text,
    // hence the quoted call.
    EXPECT_EQ(Run("img:SetValue({})"),
              std::vector<std::string>{"[string \"img:SetValue({})\"]:1: "
                                       "[Image:SetValue]:can not convert 'table' to 'string'"});
    EXPECT_EQ(Run("img:SetValue(nil)"),
              std::vector<std::string>{"[string \"img:SetValue(nil)\"]:1: "
                                       "[Image:SetValue]:can not convert 'nil' to 'string'"});
    // The same texture pointer shows that a refused value is turned down before the old picture is
    // touched.
    EXPECT_EQ(image->GetTexture(), texture);
    EXPECT_EQ(image->GetSource(), Sarnic::Test::kRed);
}

TEST_F(ImageScriptTest, ValueHandlersConvertBothWays)
{
    // The handler turns a picture name into its path, and the path back into the name.
    Run("img:SetEvent('OnSetValue', function(self, name) return red end)"
        "img:SetEvent('OnGetValue', function(self, path) return 'red' end)");
    // 'red' is no path itself; the handler answers with the global red, and that answer is what
    // gets loaded and stored.
    Run("img:SetValue('red')");
    EXPECT_EQ(image->GetSource(), Sarnic::Test::kRed);
    EXPECT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(Eval("img:GetValue()").ToString(), "red");
}

TEST_F(ImageScriptTest, AFailingOnSetValueHandlerReloadsTheCurrentPicture)
{
    Run("img:SetValue(red) img:SetEvent('OnSetValue', function() error('no') end)");
    EventLog log(*image);
    // The value 'other' never becomes the source, because the handler fails before giving a path.
    EXPECT_EQ(Run("img:SetValue('other')").size(), 1u); // the handler's error
    EXPECT_EQ(image->GetSource(), Sarnic::Test::kRed);
    EXPECT_NE(image->GetTexture(), nullptr);
    // The redraw shows that the current path was loaded again and not merely left alone.
    EXPECT_EQ(log.Take(), "inv 0,0,8,8;");
}

TEST_F(ImageScriptTest, WrongCallsRaiseScriptErrors)
{
    // The first two calls use a dot and so pass no image as self; the third calls a method that
    // does not exist.
    for (const char* script : {"img.SetValue(red)", "img.GetValue()", "img:NoSuchMethod()"})
        EXPECT_EQ(Run(script).size(), 1u) << script;
    EXPECT_EQ(image->GetSource(), "");
}

} // namespace
} // namespace Sarnic
