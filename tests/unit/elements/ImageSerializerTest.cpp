#include "elements/ImageSerializer.h"

#include <string>

#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "ImageAnimatorTestAccess.h"
#include "ImageTestSupport.h"
#include "ReadElement.h"
#include "References.h"
#include "elements/Text.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Sarnic::Test::DebugCapture;
using Sarnic::Test::ElementMarkup;

using ReadImage = Test::ReadElement<ImageSerializer>;

TEST(ImageSerializerTest, ReadsTheVisualAttributesThenLoadsTheValue)
{
    ReadImage read("<Image id=\"logo\" size=\"8,6\" margin=\"1,2,3,4\" blendValue=\"128\""
                   " value=\"" + Sarnic::Test::kRed + "\"/>");
    ASSERT_NE(read.object, nullptr);
    const Image& image = *read.object;
    EXPECT_STREQ(image.GetID(), "logo");
    EXPECT_EQ(image.GetSize(), SNSize(8, 6)); // from markup, never from the 4x4 picture
    EXPECT_EQ(image.GetMargin(), SNRect(1, 2, 3, 4));
    EXPECT_EQ(image.GetBlendValue(), 128);
    // The markup says nothing about transparency, so this is the default of a new image.
    EXPECT_TRUE(image.GetTransparent());
    EXPECT_EQ(image.GetSource(), Sarnic::Test::kRed);
    EXPECT_NE(image.GetTexture(), nullptr);
}

// Attribute forms, right and wrong: what does not fit keeps the default and is said, and no
// picture leaves the image empty.
struct FormCase {
    std::string attributes;
    // The expected path is compared even when loading fails, because the source keeps the path it
    // was given.
    const char* source;
    bool loaded;
    bool transparent;
    // An empty {} stands for the default size, which also remains when the size attribute is
    // malformed.
    SNSize size;
    // Counts each debug message of the read, so a silent failure or a double report would fail the
    // case.
    size_t messages;
};

class ImageAttributeFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(ImageAttributeFormTest, KeepsDefaultsForWhatDoesNotFit)
{
    const FormCase& c = GetParam();
    // Has to exist before the read, since the messages come while the element is being read.
    DebugCapture capture;
    ReadImage read("<Image " + c.attributes + "/>");
    ASSERT_NE(read.object, nullptr);
    EXPECT_EQ(read.object->GetSource(), c.source);
    EXPECT_EQ(read.object->GetTexture() != nullptr, c.loaded);
    EXPECT_EQ(read.object->GetTransparent(), c.transparent);
    EXPECT_EQ(read.object->GetSize(), c.size);
    EXPECT_EQ(capture.Messages().size(), c.messages);
}

// Each misfit counts once: "False" with a capital and a size of one number make two messages
// together. With size "x,y" the picture still loads, so one bad attribute does not stop the next.
// An empty value is no error and gives no message, whereas a path to no file gives one.
INSTANTIATE_TEST_SUITE_P(
    Forms, ImageAttributeFormTest,
    testing::Values(FormCase{"", "", false, true, {}, 0},
                    FormCase{"value=\"\"", "", false, true, {}, 0},
                    FormCase{"value=\"no/such/file.png\"", "no/such/file.png", false, true, {}, 1},
                    FormCase{"value=\"" + Sarnic::Test::kRed + "\"", Sarnic::Test::kRed.c_str(), true, true, {}, 0},
                    FormCase{"transparent=\"false\"", "", false, false, {}, 0},
                    FormCase{"transparent=\"False\" size=\"4\"", "", false, true, {}, 2},
                    FormCase{"size=\"x,y\" value=\"" + Sarnic::Test::kRed + "\"", Sarnic::Test::kRed.c_str(),
                             true, true, {}, 1},
                    FormCase{"size=\"3,4\"", "", false, true, {3, 4}, 0}));

TEST(ImageSerializerTest, AnAnimatedValuePlaysAtOnce)
{
    ReadImage read("<Image value=\"" + Sarnic::Test::kAnimation + "\"/>");
    ASSERT_NE(read.object, nullptr);
    EXPECT_TRUE(read.object->IsPlaying());
    EXPECT_TRUE(ImageAnimatorTestAccess::Contains(read.object.get()));
}

TEST(ImageSerializerTest, OnlyTheExactElementNameMakesAnImage)
{
    // Names are compared with case, and an element of another kind such as Text is refused as
    // well.
    for (const char* markup : {"<image/>", "<IMAGE/>", "<Text/>", "<Img/>"}) {
        ReadImage read(markup);
        EXPECT_EQ(read.object, nullptr) << markup;
    }
}

TEST(ImageSerializerTest, ReadsIntoExistingImagesOnly)
{
    ElementMarkup markup("<Image value=\"" + Sarnic::Test::kGreen + "\" blendValue=\"7\"/>");
    const RefPtr<Image> image = Sarnic::Test::MakeImage(Sarnic::Test::kRed);
    EXPECT_EQ(ImageSerializer::ReadInto(image.get(), markup.Root()), image.get());
    EXPECT_EQ(image->GetSource(), Sarnic::Test::kGreen);
    EXPECT_EQ(image->GetBlendValue(), 7);
    const RefPtr<Text> text = MakeRef<Text>();
    EXPECT_EQ(ImageSerializer::ReadInto(text.get(), markup.Root()), nullptr);
    EXPECT_EQ(ImageSerializer::ReadInto(nullptr, markup.Root()), nullptr);
}

} // namespace
} // namespace Sarnic
