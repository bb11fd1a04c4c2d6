#include "elements/TextSerializer.h"

#include <string>

#include <gtest/gtest.h>

#include "DebugCapture.h"
#include "ReadElement.h"
#include "References.h"
#include "elements/Image.h"
#include "elements/Text.h"

namespace Sarnic {
namespace {

using Test::MakeRef;
using Test::DebugCapture;
using Test::ElementMarkup;

using ReadText = Test::ReadElement<TextSerializer>;

TEST(TextSerializerTest, ReadsTheVisualAttributesThenItsOwn)
{
    // No transparent attribute is given, so the check further down sees the default, true. The
    // colour is written with a 0x prefix here; the forms below show that the prefix is optional.
    ReadText read("<Text id=\"caption\" size=\"80,14\" blendValue=\"200\" value=\"Hello\""
                  " font=\"title\" color=\"0x80FF0000\" align=\"37\"/>");
    ASSERT_NE(read.object, nullptr);
    const Text& t = *read.object;
    EXPECT_STREQ(t.GetID(), "caption");
    EXPECT_EQ(t.GetSize(), SNSize(80, 14));
    EXPECT_EQ(t.GetBlendValue(), 200);
    EXPECT_TRUE(t.GetTransparent());
    EXPECT_EQ(t.GetText(), "Hello");
    EXPECT_EQ(t.GetFont(), "title");
    EXPECT_EQ(t.GetColor().Value(), 0x80FF0000u);
    EXPECT_EQ(t.GetAlign(), 37u);
}

// Attribute forms, right and wrong. Colours and integers that do not parse read as 0;
// booleans keep the default; a text that does not fit its form is said.
struct FormCase {
    const char* attributes;
    const char* text;
    uint32_t color;
    uint32_t align;
    bool transparent;
    // True when reading must produce exactly one debug message, false when it must produce none.
    bool said;
};

class TextAttributeFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(TextAttributeFormTest, ReadsLikeTheRuntimeConversions)
{
    const FormCase& c = GetParam();
    // Must stand before the reading, since the messages come while the element is being read.
    DebugCapture capture;
    ReadText read(std::string("<Text ") + c.attributes + "/>");
    ASSERT_NE(read.object, nullptr);
    EXPECT_EQ(read.object->GetText(), c.text);
    EXPECT_EQ(read.object->GetColor().Value(), c.color);
    EXPECT_EQ(read.object->GetAlign(), c.align);
    EXPECT_EQ(read.object->GetTransparent(), c.transparent);
    EXPECT_EQ(read.object->GetFont(), "");
    EXPECT_EQ(capture.Messages().size(), c.said ? 1u : 0u);
}

// A report does not always mean that the value is lost: "5x" keeps the 5 scanned before the bad
// character, and "1FFFFFFFF", too large for 32 bits, becomes 0xFFFFFFFF. "-1" is accepted silently
// and wraps to 0xFFFFFFFF as an unsigned alignment. In the last case the bytes C3 A9 are one UTF-8
// letter, which must arrive unchanged.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextAttributeFormTest,
    testing::Values(
        FormCase{"", "", 0xFF000000, 0, true, false},
        FormCase{"color=\"FF00FF00\"", "", 0xFF00FF00, 0, true, false},
        FormCase{"color=\"0xff0000ff\"", "", 0xFF0000FF, 0, true, false},
        FormCase{"color=\"12\"", "", 0x12, 0, true, false},
        FormCase{"color=\"zz\"", "", 0, 0, true, true},
        FormCase{"color=\"\"", "", 0, 0, true, true},
        FormCase{"color=\"1FFFFFFFF\"", "", 0xFFFFFFFF, 0, true, true},
        FormCase{"align=\"5x\"", "", 0xFF000000, 5, true, true},
        FormCase{"align=\"x\"", "", 0xFF000000, 0, true, true},
        FormCase{"align=\"-1\"", "", 0xFF000000, 0xFFFFFFFF, true, false},
        FormCase{"transparent=\"false\"", "", 0xFF000000, 0, false, false},
        FormCase{"transparent=\"no\"", "", 0xFF000000, 0, true, true},
        FormCase{"value=\"\"", "", 0xFF000000, 0, true, false},
        FormCase{"value=\"a &amp; b\"", "a & b", 0xFF000000, 0, true, false},
        FormCase{"value=\"\xC3\xA9t\xC3\xA9\"", "\xC3\xA9t\xC3\xA9", 0xFF000000, 0, true, false}));

TEST(TextSerializerTest, OnlyTheExactElementNameMakesAText)
{
    // The first two differ from "Text" only in case, so the comparison is case-sensitive; the
    // others are names of different elements.
    for (const char* markup : {"<text value=\"a\"/>", "<TEXT/>", "<Image/>", "<View/>"}) {
        ReadText read(markup);
        EXPECT_EQ(read.object, nullptr) << markup;
    }
}

TEST(TextSerializerTest, ReadsIntoExistingTextsOnly)
{
    ElementMarkup markup("<Text value=\"again\" color=\"FF112233\"/>");
    const RefPtr<Text> text = MakeRef<Text>();
    text->SetValue(SNData("first"));
    EXPECT_EQ(TextSerializer::ReadInto(text.get(), markup.Root()), text.get());
    EXPECT_EQ(text->GetText(), "again");
    EXPECT_EQ(text->GetColor().Value(), 0xFF112233u);
    const RefPtr<Image> image = MakeRef<Image>();
    EXPECT_EQ(TextSerializer::ReadInto(image.get(), markup.Root()), nullptr);
    EXPECT_EQ(TextSerializer::ReadInto(nullptr, markup.Root()), nullptr);
}

} // namespace
} // namespace Sarnic
