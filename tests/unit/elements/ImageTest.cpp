#include "elements/Image.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <snGraphic.h>

#include "DebugCapture.h"
#include "ImageAnimatorTestAccess.h"
#include "ImageTestSupport.h"
#include "References.h"
#include "VisualTestObjects.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Sarnic::Test::DebugCapture;
using Sarnic::Test::EventLog;
using Sarnic::Test::Fixture;
using Sarnic::Test::MakeImage;
using Sarnic::Test::MakeRef;
using Sarnic::Test::TestCanvas;

TEST(ImageTest, StartsTransparentWithoutAPicture)
{
    const RefPtr<Image> image = MakeRef<Image>();
    EXPECT_STREQ(image->GetType(), "Image");
    EXPECT_TRUE(image->CheckType(Image::TypeName));
    EXPECT_TRUE(image->GetTransparent());
    EXPECT_EQ(image->GetSource(), "");
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetCurrentFrame(), -1);
    EXPECT_FALSE(image->IsAnimated());
    EXPECT_FALSE(image->IsPlaying());
}

TEST(ImageTest, AStillPictureLoadsWithoutRedrawAndKeepsNoDecoder)
{
    const RefPtr<Image> image = MakeRef<Image>();
    image->SetSize({8, 8}, false);
    EventLog log(*image);
    image->SetSource(Sarnic::Test::kRed);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(image->GetSource(), Sarnic::Test::kRed);
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(Sarnic::Test::TexturePixel(image->GetTexture(), 3, 3), Sarnic::Test::kOpaqueRed);
    EXPECT_FALSE(image->IsAnimated());
    EXPECT_FALSE(image->IsPlaying());
    EXPECT_EQ(image->GetCurrentFrame(), -1);
    EXPECT_FALSE(ImageAnimatorTestAccess::Contains(image.get()));
    // The picture never sets the size.
    EXPECT_EQ(image->GetSize(), SNSize(8, 8));
}

// Drawing ---------------------------------------------------------------------------------

class ImageDrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        image->SetSize({8, 8}, false);
        canvas.Clear();
    }
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kRed);
    TestCanvas canvas{16, 16};
};

TEST_F(ImageDrawTest, StretchesThePictureOverTheObject)
{
    EXPECT_TRUE(image->Draw(canvas.get(), SNRect(0, 0, 16, 16), 255));
    // The object is 8 by 8 on a canvas of 16 by 16, so this proves both that the picture fills it
    // and that nothing spills over.
    EXPECT_TRUE(canvas.HasOnly(SNRect(0, 0, 8, 8), Sarnic::Test::kOpaqueRed));
}

TEST_F(ImageDrawTest, DrawsOnlyInsideTheClipAndRestoresTheCanvasClip)
{
    // The caller's clip leaves out the first row and column on purpose, to tell it apart from the
    // one Draw uses.
    const snGraphicRect before{1, 1, 15, 15};
    SetCanvasClip(canvas.get(), &before, nullptr);
    EXPECT_TRUE(image->Draw(canvas.get(), SNRect(0, 0, 4, 8), 255));
    snGraphicRect after{};
    // With null for the new clip and a target for the old one, the call serves to read the current
    // clip.
    SetCanvasClip(canvas.get(), nullptr, &after);
    EXPECT_EQ(SNRect(after.left, after.top, after.right, after.bottom), SNRect(1, 1, 15, 15));
    // Red reaches 0,0, outside the caller's clip, so Draw sets its own clip in place of the
    // caller's and does not intersect the two.
    EXPECT_TRUE(canvas.HasOnly(SNRect(0, 0, 4, 8), Sarnic::Test::kOpaqueRed));
}

// The draw alpha is (blend value x (alpha + 1)) >> 8, applied to premultiplied red.
struct OpacityCase {
    uint8_t blend;
    uint8_t alpha;
    // The colour is premultiplied, so red shrinks together with alpha: half opacity gives 0x80 in
    // both bytes.
    uint32_t pixel;
};

// ImageDrawTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ImageOpacityTest : public ImageDrawTest, public testing::WithParamInterface<OpacityCase> {};

TEST_P(ImageOpacityTest, MultipliesBlendValueAndViewAlpha)
{
    image->SetBlendValue(GetParam().blend);
    image->Draw(canvas.get(), SNRect(0, 0, 16, 16), GetParam().alpha);
    EXPECT_TRUE(canvas.HasOnly(SNRect(0, 0, 8, 8), GetParam().pixel));
}

// Blend 255 with alpha 127 gives 255 x 128 = 32640, shifted to 127 or 0x7F. Blend 128 with alpha
// 128 gives 128 x 129 = 16512, shifted to 64 or 0x40. Blend 255 with alpha 0 gives 255, which
// shifts to 0, so nothing is drawn.
INSTANTIATE_TEST_SUITE_P(Opacity, ImageOpacityTest,
                         testing::Values(OpacityCase{255, 255, 0xFFFF0000},
                                         OpacityCase{128, 255, 0x80800000},
                                         OpacityCase{255, 127, 0x7F7F0000},
                                         OpacityCase{128, 128, 0x40400000},
                                         OpacityCase{0, 255, 0}, OpacityCase{255, 0, 0}));

TEST_F(ImageDrawTest, WithoutAPictureDrawsNothing)
{
    // The fixture had loaded the red picture; a path that fails must drop it and not leave it
    // showing.
    image->SetSource(Fixture("elements/missing.png"));
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_TRUE(image->Draw(canvas.get(), SNRect(0, 0, 16, 16), 255));
    // An empty area with pixel 0 means that the whole canvas is blank.
    EXPECT_TRUE(canvas.HasOnly(SNRect(), 0));
    // Without a picture even a null canvas is accepted, and the result is still true.
    EXPECT_TRUE(image->Draw(nullptr, SNRect(0, 0, 16, 16), 255));
}

// Files that cannot be shown: nothing is reported, nothing drawn, nothing kept open.
class UnreadableFileTest : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableFileTest, LeavesNoPicture)
{
    DebugCapture capture;
    const RefPtr<Image> image = MakeRef<Image>();
    image->SetSize({8, 8}, false);
    image->SetSource(GetParam()[0] == '\0' ? std::string() : Fixture(GetParam()));
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_FALSE(image->IsAnimated());
    EXPECT_FALSE(ImageAnimatorTestAccess::Contains(image.get()));
    TestCanvas canvas(8, 8);
    canvas.Clear();
    EXPECT_TRUE(image->Draw(canvas.get(), SNRect(0, 0, 8, 8), 255));
    EXPECT_TRUE(canvas.HasOnly(SNRect(), 0));
    EXPECT_TRUE(capture.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest,
                         testing::Values("", "elements/missing.png", "elements",
                                         "elements/make-fixtures.sh", "image/malformed/empty.png",
                                         "image/malformed/text.png", "image/malformed/huge.png",
                                         "image/malformed/area.png", "image/malformed/garbage.png",
                                         "image/malformed/huge.gif",
                                         "image/malformed/truncated.bmp"));

// Damaged files may still hold part of a picture; whatever loads, the object stays sound.
class DamagedFileTest : public testing::TestWithParam<const char*> {};

TEST_P(DamagedFileTest, NeverCrashes)
{
    const RefPtr<Image> image = MakeRef<Image>();
    image->SetSize({8, 8}, false);
    image->SetSource(Fixture(GetParam()));
    EXPECT_EQ(ImageAnimatorTestAccess::Contains(image.get()), image->IsAnimated());
    TestCanvas canvas(8, 8);
    EXPECT_TRUE(image->Draw(canvas.get(), SNRect(0, 0, 8, 8), 255));
    image->ShowFrameAt(150);
    image->Step();
    image->SetSource(Fixture(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
                         testing::Values("image/malformed/truncated.png",
                                         "image/malformed/truncated.jpg",
                                         "image/malformed/truncated.gif",
                                         "image/malformed/huffman.jpg",
                                         "image/malformed/lying.bmp"));

// Values ----------------------------------------------------------------------------------

struct ValueCase {
    SNData value;
    // Taken says only that the path is stored, not that a picture loads from it.
    bool taken;          // the value becomes the source
    const char* message; // for values that are refused
};

class ImageSetValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ImageSetValueTest, TakesStringsAndNumbersAsThePath)
{
    const ValueCase& c = GetParam();
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kRed);
    image->SetSize({8, 8}, false);
    snGraphicTexture* before = image->GetTexture();
    DebugCapture capture;
    EventLog log(*image);
    image->SetValue(c.value);
    if (c.taken) {
        EXPECT_EQ(image->GetSource(), c.value.ToString());
        EXPECT_TRUE(capture.Messages().empty());
        EXPECT_EQ(log.Take(), "inv 0,0,8,8;");
    } else {
        EXPECT_EQ(image->GetSource(), Sarnic::Test::kRed);
        EXPECT_EQ(image->GetTexture(), before);
        EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(log.Take(), "");
    }
    SNData out;
    image->GetValue(out);
    EXPECT_EQ(out.GetKind(), SNData::KIND_STRING);
    EXPECT_EQ(out.ToString(), image->GetSource());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ImageSetValueTest,
    testing::Values(
        ValueCase{SNData(Sarnic::Test::kGreen), true, nullptr},
        ValueCase{SNData(""), true, nullptr},
        ValueCase{SNData(12.0), true, nullptr},
        ValueCase{SNData(int32_t{3}), true, nullptr},
        ValueCase{SNData::MakeTable(), false,
                  "[Image:SetValue]:can not convert 'table' to 'string'"},
        ValueCase{SNData(false), false, "[Image:SetValue]:can not convert 'boolean' to 'string'"},
        ValueCase{SNData(), false, "[Image:SetValue]:can not convert 'nil' to 'string'"}));

TEST(ImageTest, SettingAValueReplacesThePicture)
{
    const RefPtr<Image> image = MakeImage(Sarnic::Test::kRed);
    image->SetValue(SNData(Sarnic::Test::kGreen));
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(Sarnic::Test::TexturePixel(image->GetTexture(), 1, 1), Sarnic::Test::kOpaqueLime);
    image->SetValue(SNData(Fixture("elements/missing.png")));
    EXPECT_EQ(image->GetTexture(), nullptr);
}

} // namespace
} // namespace Sarnic
