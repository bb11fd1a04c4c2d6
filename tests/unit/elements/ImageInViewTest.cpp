/*
 * Builds views from markup with Image children and checks placement, clicks and repainting from
 * the view's side. Each test calls Read() once and then finds the images by id. The event logs are
 * attached after reading, so they hold only what the test itself sets off.
 */
#include "elements/Image.h"

#include <string>

#include <gtest/gtest.h>

#include "ElementMarkup.h"
#include "elements/ImageSerializer.h"
#include "ImageTestSupport.h"
#include "VisualTestObjects.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

// Images read by the view reader, drawn, hit and repainted through their view.

namespace Sarnic {
namespace {

using Sarnic::Test::ElementMarkup;
using Sarnic::Test::EventLog;

class ImageInViewTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Only the reader these tests need; the first registration of a kind holds.
        RegisterVisualPartReader<ImageSerializer>(ElementKind::IMAGE);
    }

    // The children go into a view of 40 x 30, the size behind all coordinates below. The parsed
    // markup ends with this function, while the view made from it lives on in the fixture.
    void Read(const std::string& children)
    {
        ElementMarkup markup("<View size=\"40,30\">" + children + "</View>");
        view = AdoptRef(ViewSerializer::CreateFromTag(markup.Name(), markup.Root()));
        ASSERT_NE(view.get(), nullptr);
    }
    // The cast is unchecked, so the id must belong to an Image.
    Image* Child(const char* id) const { return static_cast<Image*>(view->GetChild(id)); }

    RefPtr<View> view;
};

TEST_F(ImageInViewTest, ImagesAreReadAsChildrenAndDrawnWhereTheirMarginsPlaceThem)
{
    Read("<Image id=\"a\" value=\"" + Sarnic::Test::kRed + "\" size=\"10,10\" margin=\"5,5,0,0\"/>"
         "<Image id=\"b\" value=\"" + Sarnic::Test::kGreen + "\" size=\"4,8\" anchors=\"7\""
         " margin=\"30,20,2,0\"/>");
    ASSERT_NE(Child("a"), nullptr);
    EXPECT_TRUE(Child("a")->CheckType(Image::TypeName));
    // The right margin decides the width here, not the size: 40 - 2 = 38, so the image is 8 wide
    // instead of 4. The height stays 8, from 20 to 28.
    EXPECT_EQ(Child("b")->GetRect(), SNRect(30, 20, 38, 28)); // anchored left, top and right
    Sarnic::Test::TestCanvas canvas(40, 30);
    canvas.Clear();
    EXPECT_TRUE(view->Draw(canvas.get(), SNRect(0, 0, 40, 30), 255));
    EXPECT_EQ(canvas.Pixel(5, 5), Sarnic::Test::kOpaqueRed);
    EXPECT_EQ(canvas.Pixel(14, 14), Sarnic::Test::kOpaqueRed);
    // Right and bottom edges are exclusive: an image of 10 placed at 5 covers pixels 5 to 14.
    EXPECT_EQ(canvas.Pixel(15, 15), 0u);
    EXPECT_EQ(canvas.Pixel(30, 20), Sarnic::Test::kOpaqueLime);
    EXPECT_EQ(canvas.Pixel(37, 27), Sarnic::Test::kOpaqueLime);
    EXPECT_EQ(canvas.Pixel(29, 20), 0u);
}

TEST_F(ImageInViewTest, OnlyImagesMarkedOpaqueToInputTakeClicks)
{
    // The first image does not set "transparent", so it shows the default, which lets input
    // through. The second has no picture at all and still takes clicks.
    Read("<Image id=\"passes\" value=\"" + Sarnic::Test::kRed + "\" size=\"10,10\" margin=\"0,0,0,0\"/>"
         "<Image id=\"takes\" transparent=\"false\" size=\"10,10\" margin=\"20,0,0,0\"/>");
    EventLog viewLog(*view);
    EventLog passesLog(*Child("passes"));
    EventLog takesLog(*Child("takes"));
    bool handled = false;
    view->DispatchClick({5, 5}, UIObject::kLeftButton, handled);
    EXPECT_EQ(passesLog.Take(), "");
    EXPECT_EQ(viewLog.Take(), "click 1;");
    view->DispatchClick({25, 5}, UIObject::kLeftButton, handled);
    EXPECT_EQ(takesLog.Take(), "click 1;");
    // Take() also empties the log, so the view's earlier click is gone and an empty answer means
    // that this click stopped at the image.
    EXPECT_EQ(viewLog.Take(), "");
    // Null means that no child was hit, even though the view itself receives a click at this
    // point.
    EXPECT_EQ(view->DeepHitTest({5, 5}), nullptr);
    EXPECT_EQ(view->DeepHitTest({25, 5}), Child("takes"));
}

TEST_F(ImageInViewTest, AnimationFramesRepaintTheImageAreaOfTheView)
{
    Read("<Image id=\"anim\" value=\"" + Sarnic::Test::kAnimation + "\" size=\"10,10\""
         " margin=\"5,5,0,0\"/>");
    EventLog viewLog(*view);
    ASSERT_TRUE(Sarnic::Test::RunLoopUntil([&] { return Child("anim")->GetCurrentFrame() == 1; }));
    // One frame change causes one repaint, in the view's coordinates: margin 5 plus size 10 gives
    // 15. The rest of the view is left alone.
    EXPECT_EQ(viewLog.Take(), "inv 5,5,15,15;");
}

} // namespace
} // namespace Sarnic
