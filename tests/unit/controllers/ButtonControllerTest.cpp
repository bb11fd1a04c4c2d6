// The button's state skins through a sequence of mouse input, as a window delivers it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"

namespace Sarnic::Test {
namespace {

// A root of 200 x 100 with the control at (10, 10, 110, 50); "in" is (50, 30), "out" is
// (150, 80).
std::string ControlInRoot(const std::string& skins, const char* type)
{
    return "<View size='200,100'><View id='control' size='100,40' margin='10,10,0,0'>" + skins +
           "<Controller type='" + type + "'/></View></View>";
}

// One replayed input and the skins expected right after it. The expected text is compared with
// what VisibleSkins returns, so it would have to name two skins if two were visible at once.
struct SkinStep {
    const char* step;
    const char* shown;
};

struct SkinCase {
    const char* name;
    const char* skins;
    // The steps share one control and build on each other: "move-out" gives "Normal" after a
    // hover, but "MouseDown" while the left button is still held.
    std::vector<SkinStep> steps;
};

const char kAllThree[] = "<Texture id='Normal'/><Texture id='MouseHover'/><Texture id='MouseDown'/>";

TEST(ButtonControllerTest, ShowsTheSkinOfItsState)
{
    const SkinCase cases[] = {
        {"hover, press, release over the button",
         kAllThree,
         {{"move-in", "MouseHover"},
          {"press-in", "MouseDown"},
          // The release ends the view's hover until the pointer moves again.
          {"release-in", "Normal"},
          {"move-in", "MouseHover"},
          {"move-out", "Normal"}}},
        {"pressed wins over the lost hover; the release outside ends it",
         kAllThree,
         {{"press-in", "MouseDown"},
          {"move-out", "MouseDown"},
          {"move-in", "MouseDown"},
          {"move-out", "MouseDown"},
          {"release-out", "Normal"}}},
        {"right-button input changes nothing",
         kAllThree,
         {{"move-in", "MouseHover"},
          {"rpress-in", "MouseHover"},
          {"rrelease-in", "Normal"},
          {"move-in", "MouseHover"},
          {"leave", "Normal"},
          {"rpress-in", "MouseHover"}}},
        {"without a hover skin, hover keeps Normal",
         "<Texture id='Normal'/><Texture id='MouseDown'/>",
         {{"move-in", "Normal"}, {"press-in", "MouseDown"}, {"release-in", "Normal"}}},
        {"without a down skin, a press shows the hover skin",
         "<Texture id='Normal'/><Texture id='MouseHover'/>",
         {{"press-in", "MouseHover"}, {"move-out", "Normal"}, {"release-out", "Normal"}}},
        {"skins that are not state skins stay as they are",
         "<Texture id='Normal'/><Texture id='Face' visible='false'/><Texture id='MouseDown'/>",
         {{"press-in", "MouseDown"}, {"release-in", "Normal"}}},
    };
    // Each case gets a fresh root, controller and mouse, so no hover or press carries over from
    // the case before.
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<View> root = ReadView(ControlInRoot(c.skins, "Button"));
        View* button = root->GetChildView("control");
        ASSERT_NE(ControllerOf<ButtonController>(*button), nullptr);
        // "Normal" is on before there is input. "Face" is asked for in each case, though only the
        // last one has such a texture: a controller that showed it as well would give a longer
        // text than "Normal".
        EXPECT_EQ(VisibleSkins(*button, {"Normal", "MouseHover", "MouseDown", "Face"}), "Normal");
        Mouse mouse(*root);
        for (const SkinStep& s : c.steps) {
            // Both points lie inside the 200 x 100 root. (50, 30) falls within the control's 10 ..
            // 110 by 10 .. 50, while (150, 80) is past its right and bottom edges, so "out" is
            // still input to the root.
            EXPECT_TRUE(mouse.Step(s.step, SNPoint(50, 30), SNPoint(150, 80))) << s.step;
            EXPECT_EQ(VisibleSkins(*button, {"Normal", "MouseHover", "MouseDown", "Face"}), s.shown)
                << s.step;
        }
    }
}

} // namespace
} // namespace Sarnic::Test
