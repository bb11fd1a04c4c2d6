// Textures: loading an image file into a texture, drawing the whole image and the regions,
// and repainting the owner view.
#include <gtest/gtest.h>

#include "References.h"
#include "TextureTestSupport.h"
#include "VisualTestObjects.h"
#include "elements/Texture.h"
#include "object/View.h"

namespace Sarnic {
namespace {

using namespace Test;

// Takes one 8-bit channel out of an ARGB pixel: shift 24 is alpha, 16 red, 8 green, 0 blue. The
// cast drops the higher channels, so 0xFF00A000 shifted by 8 gives 0xA0.
uint8_t Channel(uint32_t pixel, int shift)
{
    return static_cast<uint8_t>(pixel >> shift);
}

// Loading ------------------------------------------------------------------------------

struct LoadCase {
    // Relative to the view fixtures; the empty name is a case of its own.
    const char* file;
    int32_t width; // 0: no texture
    int32_t height;
};

class LoadTextureTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTextureTest, MakesATextureOfThePictureOrNone)
{
    const LoadCase& c = GetParam();
    const SharedImageTexture texture = LoadTexture(ViewFixture(c.file).c_str());
    // A missing or malformed file must give an empty texture. The case ends here because there is
    // no handle to inspect.
    if (c.width == 0) {
        EXPECT_EQ(texture.GetHandle(), nullptr);
        return;
    }
    ASSERT_NE(texture.GetHandle(), nullptr);
    const TextureFacts facts = Inspect(texture.GetHandle());
    EXPECT_EQ(facts.width, c.width);
    EXPECT_EQ(facts.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadTextureTest,
                         testing::Values(LoadCase{"tile.png", 16, 16},
                                         // the nine-patch border is stripped
                                         LoadCase{"frame.9.png", 12, 12},
                                         LoadCase{"ring.bmp", 8, 8},
                                         LoadCase{"missing.png", 0, 0},
                                         LoadCase{"malformed/empty.png", 0, 0},
                                         LoadCase{"malformed/garbage.png", 0, 0},
                                         LoadCase{"malformed/huge.png", 0, 0},
                                         LoadCase{"", 0, 0}));

TEST(TextureLoadTest, TheColourKeyBecomesTransparent)
{
    const SharedImageTexture texture = LoadTexture(ViewFixture("ring.bmp").c_str());
    ASSERT_NE(texture.GetHandle(), nullptr);
    // Zero in the whole pixel, not just in alpha: the key colour must not survive in the colour
    // channels, as pixels are premultiplied.
    EXPECT_EQ(Inspect(texture.GetHandle(), 3, 3).pixel, 0u) << "magenta inside the ring";
    EXPECT_EQ(Inspect(texture.GetHandle(), 0, 0).pixel, 0xFF00A000u);
    EXPECT_EQ(LoadTexture(nullptr).GetHandle(), nullptr);
}

// Drawing ------------------------------------------------------------------------------

TEST(TextureDrawTest, TheWholePictureIsStretchedOverTheViewWithinTheClip)
{
    auto texture = AdoptRef(Texture::CreateInstance());
    texture->SetSource(ViewFixture("tile.png").c_str());
    TestCanvas canvas(32, 32);
    // The clip is the left half of the 32 x 32 view. The 16 x 16 picture is doubled in both
    // directions, so the sample at (2, 29) comes from about row 14 of the source, in its lower
    // left quadrant.
    EXPECT_TRUE(texture->Draw(canvas.get(), SNRect(0, 0, 16, 32), SNSize(32, 32), 255));
    const uint32_t topLeft = canvas.Pixel(2, 2);
    EXPECT_EQ(Channel(topLeft, 24), 255);
    EXPECT_GT(Channel(topLeft, 16), 200) << "red quadrant";
    EXPECT_GT(Channel(canvas.Pixel(2, 29), 0), 200) << "blue quadrant";
    EXPECT_EQ(canvas.Pixel(29, 2), 0u) << "outside the clip";
    // The canvas clip is the one the caller had.
    const snGraphicRect all{0, 0, 32, 32};
    // Fills the whole canvas after the draw. If Draw left its own clip behind, (29, 2) would stay
    // 0.
    FillSolidRect(canvas.get(), 0xFFFFFFFFu, &all);
    EXPECT_EQ(canvas.Pixel(29, 2), 0xFFFFFFFFu);
}

TEST(TextureDrawTest, OpacityScalesThePicture)
{
    auto texture = AdoptRef(Texture::CreateInstance());
    texture->SetSource(ViewFixture("tile.png").c_str());
    TestCanvas canvas(8, 8);
    texture->Draw(canvas.get(), SNRect(0, 0, 8, 8), SNSize(8, 8), 128);
    // An opaque pixel at opacity 128 keeps alpha 255 * 128 / 255 = 128; the tolerance of 1 allows
    // for rounding.
    EXPECT_NEAR(Channel(canvas.Pixel(1, 1), 24), 128, 1);
}

// Anchor bits are 1 left, 2 top, 4 right and 8 bottom; margins are in the order left, top, right,
// bottom. An anchored edge lies its margin away from its own side of the view, any other edge is
// measured from the opposite side. For anchors 9 and margins 0,10,10,0 the top is 50 - 10 = 40 and
// the right is 0 + 10 = 10.
struct RegionCase {
    uint8_t anchors;
    SNRect margin;
    SNRect destination; // in a 100 x 50 view
};

class RegionPlaceTest : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionPlaceTest, AnchoredEdgesKeepTheirMargins)
{
    // Placement needs no picture and no texture: it follows from anchors, margins and the view
    // size alone.
    TextureRegion region;
    region.SetAnchors(GetParam().anchors);
    region.SetMargin(GetParam().margin);
    EXPECT_EQ(region.GetDestination(SNSize(100, 50)), GetParam().destination);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RegionPlaceTest,
    testing::Values(RegionCase{15, {0, 0, 0, 0}, {0, 0, 100, 50}},
                    RegionCase{15, {5, 6, 7, 8}, {5, 6, 93, 42}},
                    // left and bottom: a 10 x 10 corner piece
                    RegionCase{9, {0, 10, 10, 0}, {0, 40, 10, 50}},
                    // right and top
                    RegionCase{6, {12, 0, 2, 12}, {88, 0, 98, 12}},
                    // nothing anchored: every edge from the opposite side
                    RegionCase{0, {30, 20, 70, 40}, {70, 30, 70, 40}}));

TEST(TextureDrawTest, RegionsOutsideTheAreaAreSkippedTheOthersDrawn)
{
    auto texture = AdoptRef(Texture::CreateInstance());
    // The raw pointers are used after AddRegion and never deleted here, so the test counts on the
    // texture to keep its regions alive.
    auto* near = new TextureRegion();
    near->SetSourceRect(SNRect(0, 0, 10, 10));
    // Left and top: in the 16 x 16 view the destination is (0, 0, 4, 4), inside the area drawn
    // below.
    near->SetAnchors(3);
    near->SetMargin(SNRect(0, 0, 4, 4));
    near->SetSource(ViewFixture("strip.png").c_str());
    auto* far = new TextureRegion();
    far->SetSourceRect(SNRect(20, 0, 30, 10));
    // Right and bottom: the destination is (12, 12, 16, 16), which does not touch the area (0, 0,
    // 8, 8).
    far->SetAnchors(12);
    far->SetMargin(SNRect(4, 4, 0, 0));
    far->SetSource(ViewFixture("strip.png").c_str());
    EXPECT_TRUE(texture->AddRegion(near));
    EXPECT_TRUE(texture->AddRegion(far));
    EXPECT_FALSE(texture->AddRegion(nullptr));

    TestCanvas canvas(16, 16);
    const SNRect area(0, 0, 8, 8);
    EXPECT_TRUE(near->Draw(canvas.get(), area, SNSize(16, 16), 255));
    EXPECT_FALSE(far->Draw(canvas.get(), area, SNSize(16, 16), 255));
    // The texture has no picture of its own, so the result comes from its regions; one drawn
    // region is enough although the other is skipped.
    EXPECT_TRUE(texture->Draw(canvas.get(), area, SNSize(16, 16), 255));
    EXPECT_GT(Channel(canvas.Pixel(1, 1), 16), 200) << "the red piece";
    EXPECT_EQ(canvas.Pixel(14, 14), 0u) << "the blue piece lies outside the area";

    // No part of the view to draw: the region pass does not run.
    EXPECT_FALSE(texture->Draw(canvas.get(), SNRect(20, 20, 30, 30), SNSize(16, 16), 255));
    // A region without picture draws nothing.
    TextureRegion empty;
    EXPECT_FALSE(empty.Draw(canvas.get(), area, SNSize(16, 16), 255));
}

// The owner ----------------------------------------------------------------------------

TEST(TextureOwnerTest, VisibilityChangesRepaintTheOwnerView)
{
    // Declared outside the inner block so that the texture outlives the view and its owner link
    // can be checked afterwards.
    const RefPtr<Texture> texture = MakeRef<Texture>();
    {
        auto view = AdoptRef(View::CreateInstance());
        // Sized before the log is attached, so that the log starts with the texture's own effects.
        view->SetSize(SNSize(20, 10), false);
        // Declared after the view it watches, so it is destroyed first.
        EventLog log(*view);
        view->AddTexture(texture.get());
        EXPECT_EQ(texture->GetOwner(), view.get());

        texture->SetVisible(false);
        // The whole view is invalidated, in its own coordinates. The exact match also shows that
        // AddTexture logged nothing, since the log was not emptied in between.
        EXPECT_EQ(log.Take(), "inv 0,0,20,10;");
        // Setting the value it already has must not repaint.
        texture->SetVisible(false);
        EXPECT_EQ(log.Take(), "");
    }
    // The view is gone: the texture no longer repaints it.
    EXPECT_EQ(texture->GetOwner(), nullptr);
    // The texture was left hidden, so this is a real change and not the early way out for an equal
    // value. It must get by without an owner.
    texture->SetVisible(true);
}

} // namespace
} // namespace Sarnic
