// The check box: the flag every release flips, its six skins, and "SetChecked".
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"

namespace Sarnic::Test {
namespace {

// A root of 200 x 100 with the check box at (10, 10, 110, 50).
RefPtr<View> CheckBoxInRoot(const std::string& skins)
{
    // The controller type is fixed, and the skins are inserted as sibling elements in front of it,
    // so a case can leave some of them out.
    return ReadView("<View size='200,100'><View id='box' size='100,40' margin='10,10,0,0'>" +
                    skins + "<Controller type='CheckBox'/></View></View>");
}

const char kAllSix[] =
    "<Texture id='CheckedNormal'/><Texture id='UncheckedNormal'/>"
    "<Texture id='CheckedMouseHover'/><Texture id='UncheckedMouseHover'/>"
    "<Texture id='CheckedMouseDown'/><Texture id='UncheckedMouseDown'/>";

std::string Shown(const View& box)
{
    // All six names are asked for at once, so a controller that shows the new skin without hiding
    // the old one yields two names joined by a space and fails the comparison.
    return VisibleSkins(box, {"CheckedNormal", "UncheckedNormal", "CheckedMouseHover",
                              "UncheckedMouseHover", "CheckedMouseDown", "UncheckedMouseDown"});
}

struct Step {
    // move-in, move-out, press-in, release-in, release-out, rpress-in, rrelease-in,
    // set-true, set-false
    const char* action;
    // The flag after the action, not before it: "press-in" keeps it, "release-in" flips it.
    bool checked;
    const char* shown;
};

void Apply(Mouse& mouse, CheckBoxController& box, const std::string& action)
{
    // The two "set-" actions call the controller directly. The rest goes to the mouse, with "in"
    // at (50, 30) inside the box and "out" at (150, 80) beyond it but still inside the root.
    if (action == "set-true" || action == "set-false")
        box.SetChecked(action == "set-true");
    else
        EXPECT_TRUE(mouse.Step(action, SNPoint(50, 30), SNPoint(150, 80))) << action;
}

TEST(CheckBoxControllerTest, EveryReleaseFlipsTheFlagAndTheSkinFollows)
{
    struct Case {
        const char* name;
        const char* skins;
        std::vector<Step> steps;
    };
    // The last case walks through the fallback: while unchecked there is neither a down nor a
    // hover skin, so a press shows "UncheckedNormal". Once the release has set the flag, the next
    // press finds no "CheckedMouseDown" and takes "CheckedMouseHover".
    const Case cases[] = {
        {"hover, a left press shows the down skin, the release checks",
         kAllSix,
         {{"move-in", false, "UncheckedMouseHover"},
          {"press-in", false, "UncheckedMouseDown"},
          // The release ends the view's hover until the pointer moves again.
          {"release-in", true, "CheckedNormal"},
          {"move-in", true, "CheckedMouseHover"},
          {"press-in", true, "CheckedMouseDown"},
          {"release-in", false, "UncheckedNormal"},
          {"move-in", false, "UncheckedMouseHover"},
          {"move-out", false, "UncheckedNormal"}}},
        {"a right release toggles too, a right press shows no down skin",
         kAllSix,
         {{"move-in", false, "UncheckedMouseHover"},
          {"rpress-in", false, "UncheckedMouseHover"},
          {"rrelease-in", true, "CheckedNormal"},
          {"move-in", true, "CheckedMouseHover"}}},
        {"the release reaches the pressed box outside it as well",
         kAllSix,
         {{"press-in", false, "UncheckedMouseDown"},
          {"move-out", false, "UncheckedMouseDown"},
          {"release-out", true, "CheckedNormal"}}},
        {"SetChecked changes the skin without input",
         kAllSix,
         {{"set-true", true, "CheckedNormal"},
          {"move-in", true, "CheckedMouseHover"},
          {"set-false", false, "UncheckedMouseHover"}}},
        {"missing down skins fall back to hover, missing hover skins to normal",
         "<Texture id='CheckedNormal'/><Texture id='UncheckedNormal'/>"
         "<Texture id='CheckedMouseHover'/>",
         {{"move-in", false, "UncheckedNormal"},
          {"press-in", false, "UncheckedNormal"},
          {"release-in", true, "CheckedNormal"},
          {"press-in", true, "CheckedMouseHover"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<View> root = CheckBoxInRoot(c.skins);
        View* view = root->GetChildView("box");
        CheckBoxController* box = ControllerOf<CheckBoxController>(*view);
        ASSERT_NE(box, nullptr);
        // The markup says nothing about the flag, so this is the default, and the skin already
        // matches it before there is input.
        EXPECT_FALSE(box->GetChecked());
        EXPECT_EQ(Shown(*view), "UncheckedNormal");
        Mouse mouse(*root);
        for (const Step& s : c.steps) {
            Apply(mouse, *box, s.action);
            // Flag and skin are checked separately, since a press can change the skin while the
            // flag stays.
            EXPECT_EQ(box->GetChecked(), s.checked) << s.action;
            EXPECT_EQ(Shown(*view), s.shown) << s.action;
        }
    }
}

TEST(CheckBoxControllerTest, SetCheckedWithTheCurrentValueDoesNotRefresh)
{
    RefPtr<View> root = CheckBoxInRoot(kAllSix);
    View* view = root->GetChildView("box");
    CheckBoxController* box = ControllerOf<CheckBoxController>(*view);
    // A skin shown by someone else stays until the next refresh.
    static_cast<Texture*>(view->GetTexture("CheckedMouseDown"))->SetVisible(true);
    // The flag is already false, so the call leaves the skins alone: the normal skin and the one
    // made visible by hand are both still on.
    box->SetChecked(false);
    EXPECT_EQ(Shown(*view), "UncheckedNormal CheckedMouseDown");
    // A real change refreshes the whole set, which hides the extra skin along with the unchecked
    // one.
    box->SetChecked(true);
    EXPECT_EQ(Shown(*view), "CheckedNormal");
}

} // namespace
} // namespace Sarnic::Test
