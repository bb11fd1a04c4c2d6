#include "elements/Text.h"

#include <string>

#include <gtest/gtest.h>
#include <snGraphic.h>

#include "ElementMarkup.h"
#include "elements/TextSerializer.h"
#include "TextTestFont.h"
#include "VisualTestObjects.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

// Texts read by the view reader, drawn and hit through their view.

namespace Sarnic {
namespace {

using Sarnic::Test::ElementMarkup;
using Sarnic::Test::EventLog;

class TextInViewTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Only the reader these tests need; the first registration of a kind holds.
        RegisterVisualPartReader<TextSerializer>(ElementKind::TEXT);
        Sarnic::Test::RegisterTextTestFonts();
    }

    void Read(const std::string& children)
    {
        ElementMarkup markup("<View size=\"60,30\">" + children + "</View>");
        view = AdoptRef(ViewSerializer::CreateFromTag(markup.Name(), markup.Root()));
        ASSERT_NE(view.get(), nullptr);
    }
    Text* Child(const char* id) const { return static_cast<Text*>(view->GetChild(id)); }

    RefPtr<View> view;
};

TEST_F(TextInViewTest, OnlyTextsMarkedOpaqueToInputTakeClicks)
{
    // The label covers x 0 to 20 and keeps the default, transparent to input, so the click at (5,
    // 5) falls through to the view. The link covers x 30 to 50 and takes the one at (35, 5)
    // itself.
    Read("<Text id=\"label\" value=\"a\" size=\"20,20\"/>"
         "<Text id=\"link\" value=\"b\" transparent=\"false\" size=\"20,20\" margin=\"30,0,0,0\"/>");
    ASSERT_NE(Child("label"), nullptr);
    EXPECT_TRUE(Child("label")->CheckType(Text::TypeName));
    EventLog viewLog(*view);
    EventLog labelLog(*Child("label"));
    EventLog linkLog(*Child("link"));
    bool handled = false;
    view->DispatchClick({5, 5}, UIObject::kRightButton, handled);
    EXPECT_EQ(labelLog.Take(), "");
    EXPECT_EQ(viewLog.Take(), "click 2;");
    view->DispatchClick({35, 5}, UIObject::kRightButton, handled);
    EXPECT_EQ(linkLog.Take(), "click 2;");
    EXPECT_EQ(viewLog.Take(), "");
}

TEST_F(TextInViewTest, DrawsInsideItsOwnRectangleWithTheViewsOpacity)
{
    Read(std::string("<Text id=\"t\" value=\"") + Sarnic::Test::kFullBlock +
         "\" color=\"FF0000FF\" blendValue=\"128\" size=\"20,20\" margin=\"30,5,0,0\"/>");
    snGraphicCanvas* canvas = CreateCanvas(60, 30, 0);
    view->Draw(canvas, SNRect(0, 0, 60, 30), 255);
    snGraphicLock lock{};
    ASSERT_TRUE(LockCanvasBits(canvas, &lock, nullptr));
    uint32_t strongest = 0;
    bool outside = false;
    for (int y = 0; y < lock.height; ++y) {
        // The pitch counts bytes, not pixels, so the row is found through a char pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const char*>(lock.bits) + static_cast<intptr_t>(y) * lock.pitch);
        for (int x = 0; x < lock.width; ++x) {
            if ((row[x] >> 24) == 0)
                continue;
            outside = outside || !SNRect(30, 5, 50, 25).PtInRect(x, y);
            if ((row[x] >> 24) > (strongest >> 24))
                strongest = row[x];
        }
    }
    UnlockCanvasBits(canvas, nullptr);
    DeleteCanvas(canvas);
    EXPECT_FALSE(outside);
    EXPECT_EQ(strongest, 0x80000040u);
}

} // namespace
} // namespace Sarnic
