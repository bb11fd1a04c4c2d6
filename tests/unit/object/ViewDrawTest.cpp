// The render traversal: opacity, origins and clips handed to children, what is skipped,
// and the order of textures, children and floating views.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace Sarnic {
namespace {

using namespace Test;

// Each test builds a small view tree whose probes write a DrawCall into the shared log, draws it
// on a 100 x 100 canvas, then reads the log back. Order gives the sequence of calls, and Call the
// clip, origin and alpha that one named probe received. The log grows across draws, so a test that
// draws twice clears it in between. The canvas lives from the fixture's construction to TearDown,
// after the test's own views have gone.
class ViewDrawTest : public ViewTestBase {
protected:
    // A fatal failure here keeps the test body from running, so the tests use the canvas without
    // checking it.
    void SetUp() override { ASSERT_NE(canvas, nullptr); }
    void TearDown() override
    {
        DeleteCanvas(canvas);
        ViewTestBase::TearDown();
    }

    std::string Order() const
    {
        std::string order;
        for (const DrawCall& call : log)
            order += call.name + ";";
        return order;
    }
    // Finds the first entry of that name, so an entry left from an earlier draw would hide a newer
    // one. The reference points into the log and ends with log.clear().
    const DrawCall& Call(const std::string& name) const
    {
        for (const DrawCall& call : log)
            if (call.name == name)
                return call;
        // Static, so that a reference can still be returned when nothing matches; the failure is
        // not fatal and the caller goes on to compare against these zeros.
        static const DrawCall none{"none", {}, 0, {0, 0}};
        ADD_FAILURE() << name << " was not drawn";
        return none;
    }

    snGraphicCanvas* canvas = CreateCanvas(100, 100, 0);
    std::vector<DrawCall> log;
};

// rootBlend and innerBlend are set on the two views, while alpha is passed to the root's Draw.
// outerProbe therefore combines two factors and innerProbe all three.
struct BlendCase {
    uint8_t rootBlend;
    uint8_t alpha;
    uint8_t innerBlend;
    uint8_t outerProbe; // alpha the root's child gets
    uint8_t innerProbe; // alpha the inner view's child gets
};

class BlendTest : public ViewDrawTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, OpacityMultipliesDownTheTree)
{
    const BlendCase& c = GetParam();
    const auto root = AdoptRef(NewView(100, 100));
    root->SetBlendValue(c.rootBlend);
    AddNew(*root, DrawProbe::Make(log, "outer", SNRect(0, 0, 10, 10)));
    View* inner = AddNew(*root, NewView(50, 50, 10, 10));
    inner->SetBlendValue(c.innerBlend);
    AddNew(*inner, DrawProbe::Make(log, "inner", SNRect(0, 0, 10, 10)));

    EXPECT_TRUE(root->Draw(canvas, SNRect(0, 0, 100, 100), c.alpha));
    // A probe must be logged even when its expected alpha is 0: Call fails for a missing name, so
    // zero opacity may not cut the traversal short.
    EXPECT_EQ(Call("outer").alpha, c.outerProbe);
    EXPECT_EQ(Call("inner").alpha, c.innerProbe);
}

// In the 200 and 100 case, (200 x 101) >> 8 = 78 and (100 x 201) >> 8 = 78, so the order of the
// factors does not matter there; the inner 255 then leaves 78 as it is.
INSTANTIATE_TEST_SUITE_P(Blends, BlendTest,
                         testing::Values(BlendCase{255, 255, 255, 255, 255},
                                         // (128 x 256) >> 8 = 128, then (128 x 129) >> 8 = 64
                                         BlendCase{128, 255, 128, 128, 64},
                                         BlendCase{255, 0, 255, 0, 0},
                                         BlendCase{0, 255, 255, 0, 0},
                                         BlendCase{200, 100, 255, 78, 78},
                                         BlendCase{255, 255, 1, 255, 1}));

TEST_F(ViewDrawTest, ChildrenDrawInTheirOwnCoordinatesWithTheClipCutToThem)
{
    const auto root = AdoptRef(NewView(100, 100));
    View* panel = AddNew(*root, NewView(50, 50, 10, 20));
    AddNew(*panel, DrawProbe::Make(log, "probe", SNRect(5, 5, 15, 15)));
    // The host's own origin stays under everything the view does.
    SetWindowOrg(canvas, -3, -4, nullptr);

    root->Draw(canvas, SNRect(0, 0, 100, 100), 255);
    EXPECT_EQ(Call("probe").clip, SNRect(0, 0, 10, 10));
    // The probe lies at (10 + 5, 20 + 5) = (15, 25) in the root, and each step down subtracts from
    // the host's origin: -3 - 15 = -18 and -4 - 25 = -29.
    EXPECT_EQ(Call("probe").origin.x, -18);
    EXPECT_EQ(Call("probe").origin.y, -29);
    // Draw has to put the origin back, or whatever the host draws next would be shifted.
    snGraphicPoint origin{0, 0};
    GetWindowOrg(canvas, &origin);
    EXPECT_EQ(origin.x, -3);
    EXPECT_EQ(origin.y, -4);

    log.clear();
    root->Draw(canvas, SNRect(12, 22, 18, 100), 255);
    // Less (15, 25), the root clip becomes (-3, -3, 3, 75); cut to the 10 x 10 probe, that leaves
    // (0, 0, 3, 10).
    EXPECT_EQ(Call("probe").clip, SNRect(0, 0, 3, 10));
}

TEST_F(ViewDrawTest, HiddenOutsideAndFloatingChildrenAreSkipped)
{
    const auto root = AdoptRef(NewView(100, 100));
    View* panel = AddNew(*root, NewView(50, 50));
    AddNew(*panel, DrawProbe::Make(log, "shown", SNRect(0, 0, 10, 10)));
    AddNew(*panel, DrawProbe::Make(log, "hidden", SNRect(0, 0, 10, 10)))->SetVisible(false);
    AddNew(*panel, DrawProbe::Make(log, "outside", SNRect(30, 30, 40, 40)));
    View* floating = AddNew(*panel, NewView(10, 10));
    floating->SetFloating(true);
    AddNew(*floating, DrawProbe::Make(log, "floating", SNRect(0, 0, 5, 5)));

    // The panel alone does not draw its floating child; the root does, last.
    panel->Draw(canvas, SNRect(0, 0, 20, 20), 255);
    EXPECT_EQ(Order(), "shown;");
    log.clear();
    AddNew(*root, DrawProbe::Make(log, "after", SNRect(0, 0, 10, 10)));
    root->Draw(canvas, SNRect(0, 0, 20, 20), 255);
    // The floating probe comes after "after", although its panel was added to the root first.
    EXPECT_EQ(Order(), "shown;after;floating;");

    log.clear();
    root->SetVisible(false);
    EXPECT_FALSE(root->Draw(canvas, SNRect(0, 0, 100, 100), 255));
    EXPECT_EQ(Order(), "");
}

TEST_F(ViewDrawTest, TexturesDrawUnderTheChildrenCutToTheView)
{
    const auto root = AdoptRef(NewView(100, 100));
    View* panel = AddNew(*root, NewView(40, 30, 10, 10));
    panel->SetBlendValue(128);
    const RefPtr<TextureProbe> skin = AdoptRef(TextureProbe::Make(log, "skin"));
    const RefPtr<TextureProbe> hidden = AdoptRef(TextureProbe::Make(log, "hidden"));
    hidden->visible = false;
    panel->AddTexture(skin.get());
    panel->AddTexture(hidden.get());
    AddNew(*panel, DrawProbe::Make(log, "child", SNRect(0, 0, 5, 5)));

    root->Draw(canvas, SNRect(0, 0, 30, 100), 255);
    EXPECT_EQ(Order(), "skin;child;");
    // The panel starts at x = 10, so the clip's right edge of 30 is 20 inside it, while its full
    // height of 30 remains.
    EXPECT_EQ(Call("skin").clip, SNRect(0, 0, 20, 30));
    EXPECT_EQ(Call("skin").alpha, 128);
    // The texture is told the whole view's size, not the clipped 20 x 30.
    EXPECT_EQ(skin->lastViewSize, SNSize(40, 30));
}

TEST_F(ViewDrawTest, FloatingViewsDrawAtTheirRootPlaceWithTheRootsOpacity)
{
    const auto root = AdoptRef(NewView(100, 100));
    View* panel = AddNew(*root, NewView(20, 20, 10, 10));
    panel->SetBlendValue(128);
    View* holder = AddNew(*panel, NewView(10, 10, 5, 5));
    View* floating = AddNew(*holder, NewView(60, 10, 2, 2));
    floating->SetFloating(true);
    AddNew(*floating, DrawProbe::Make(log, "tip", SNRect(0, 0, 60, 10)));
    AddNew(*root, DrawProbe::Make(log, "sibling", SNRect(0, 0, 100, 100)));
    ASSERT_EQ(root->GetFloatingList().size(), 1u);

    root->Draw(canvas, SNRect(0, 0, 100, 100), 255);
    EXPECT_EQ(Order(), "sibling;tip;");
    // At (17, 17) in the root, 60 wide although its parents are 10 and 20 wide.
    EXPECT_EQ(Call("tip").origin.x, -17);
    EXPECT_EQ(Call("tip").clip, SNRect(0, 0, 60, 10));
    // The panel's blend value of 128 is not applied to what floats below it.
    EXPECT_EQ(Call("tip").alpha, 255);

    // Hidden with an ancestor: not drawn.
    log.clear();
    holder->SetVisible(false);
    root->Draw(canvas, SNRect(0, 0, 100, 100), 255);
    EXPECT_EQ(Order(), "sibling;");
}

} // namespace
} // namespace Sarnic
