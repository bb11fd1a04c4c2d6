// snRegisterFont: the font element's forms, its values and what goes wrong with them.
#include <gtest/gtest.h>

#include "FontRegistry.h"
#include "TextTestSupport.h"

namespace {

using texttest::ParseMarkup;
using texttest::TestFontPath;

// The tests read `messages` from the base fixture to see what registration reported, so an empty
// list means the element was accepted without complaint.
class FontElement : public texttest::TextRenderFixture {
protected:
    const sntext::Font* Registered(const char* name)
    {
        return sntext::FontRegistry::Instance().Lookup(name);
    }

    void Register(const std::string& markup)
    {
        // The parsed markup is held by a local variable, so a test looks at the registered font
        // only after its element has gone out of scope.
        texttest::Markup element = ParseMarkup(markup);
        snRegisterFont(element.get());
    }

    std::string File() const { return "file=\"" + TestFontPath() + "\""; }
};

TEST_F(FontElement, ResourceChildrenAndTheElementItselfRegister)
{
    // Three forms are covered: a Resource with Font children, a Font as the root, and a Resource
    // that carries the font's attributes itself. The Other child must be passed over without a
    // message.
    Register("<Resource type=\"font\">"
             "  <Font name=\"app.default\" " + File() + " size=\"13\"/>"
             "  <Font name=\"title\" " + File() + " size=\"24\" bold=\"true\"/>"
             "  <Other name=\"ignored\"/>"
             "</Resource>");
    Register("<Font name=\"root\" " + File() + " size=\"9\"/>");
    Register("<Resource type=\"font\" name=\"flat\" " + File() + " size=\"30\"/>");
    ASSERT_NE(Registered("title"), nullptr);
    EXPECT_EQ(Registered("title")->Style().pixelSize, 24);
    EXPECT_TRUE(Registered("title")->Style().bold);
    EXPECT_EQ(Registered("app.default")->Style().pixelSize, 13);
    ASSERT_NE(Registered("root"), nullptr);
    EXPECT_EQ(Registered("root")->Style().pixelSize, 9);
    ASSERT_NE(Registered("flat"), nullptr);
    EXPECT_EQ(Registered("flat")->Style().pixelSize, 30);
    EXPECT_EQ(Registered("ignored"), nullptr);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(FontElement, RegisteringANameAgainReplacesIt)
{
    // Both registrations use the same file, so the size alone tells which one the name now leads
    // to: 16 means the second.
    Register("<Font name=\"label\" " + File() + " size=\"10\"/>");
    Register("<Font name=\"label\" " + File() + " size=\"16\"/>");
    EXPECT_EQ(Registered("label")->Style().pixelSize, 16);
}

// One row of attributes with the size and message it must lead to. The default size is 13, which
// is also what 12.5 gives, so the absent message is what sets that row apart from a refused size.
// A size of 100000 is not defaulted but lowered to 512, with a message.
struct BadValueCase {
    const char* attributes;
    int pixelSize;
    const char* message; // part of the expected message; null: none expected
};

class FontElementValues : public FontElement, public testing::WithParamInterface<BadValueCase> {};

TEST_P(FontElementValues, UnusableValuesAreReportedAndDefaulted)
{
    const BadValueCase& c = GetParam();
    Register("<Font name=\"f\" " + File() + " " + c.attributes + "/>");
    // A bad value must not cost the font its registration; only the value is replaced.
    ASSERT_NE(Registered("f"), nullptr);
    EXPECT_EQ(Registered("f")->Style().pixelSize, c.pixelSize);
    if (!c.message) {
        EXPECT_TRUE(messages.empty());
        return;
    }
    // Exactly one message: attributes that are merely absent, such as the size in the index row,
    // add none.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, FontElementValues,
    testing::Values(BadValueCase{"size=\"12.5\"", 13, nullptr},
                    BadValueCase{"", 13, nullptr},
                    BadValueCase{"size=\"0\"", 13, "size '0'"},
                    BadValueCase{"size=\"-4\"", 13, "size '-4'"},
                    BadValueCase{"size=\"big\"", 13, "size 'big'"},
                    BadValueCase{"size=\"100000\"", 512, "larger than 512"},
                    BadValueCase{"size=\"14\" bold=\"yes\"", 14, "bold 'yes'"},
                    BadValueCase{"index=\"x\"", 13, "index 'x'"}));

TEST_F(FontElement, NamelessFontIsReportedAndSkipped)
{
    Register("<Resource type=\"font\"><Font " + File() + "/></Resource>");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("without \"name\""), std::string::npos);
    // A null element has nothing to report; the call only has to return.
    snRegisterFont(nullptr);
}

TEST_F(FontElement, MissingOrBrokenFileUsesTheSystemFace)
{
    Register("<Font name=\"missing\" file=\"no/such/file.ttf\" size=\"15\"/>");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("no/such/file.ttf"), std::string::npos);
    // This file exists but holds a picture, so it tests a font that cannot be loaded rather than
    // one that cannot be found.
    Register("<Font name=\"broken\" file=\"" + std::string(SN_FIXTURES_DIR) +
             "/image/alpha.png\" size=\"15\"/>");
    const sntext::Font* missing = sntext::FontRegistry::Instance().Find("missing");
    // The replacement comes from the machine's own fonts, so without one there is nothing to
    // compare and the rest of the test is skipped. The message about the missing file has been
    // checked by then.
    if (!missing)
        GTEST_SKIP() << "this machine has none of the system faces";
    EXPECT_EQ(missing->Style().pixelSize, 15);
    ASSERT_NE(sntext::FontRegistry::Instance().Find("broken"), nullptr);
}

TEST_F(FontElement, RelativeFilesResolveInTheFontFolderThenTheWorkingDirectory)
{
    snSetFontFolder(SN_FIXTURES_DIR "/fonts");
    Register("<Font name=\"relative\" file=\"DejaVuSans.ttf\" size=\"11\"/>");
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NE(Registered("relative"), nullptr);

    // Not in the folder: the path as written (here absolute) still works.
    snSetFontFolder(SN_FIXTURES_DIR "/image");
    Register("<Font name=\"absolute\" " + File() + "/>");
    EXPECT_TRUE(messages.empty()) << messages.front();
    // Clears the folder, leaving only the working directory for the relative name that was found
    // in the fonts folder above.
    snSetFontFolder(nullptr);
    Register("<Font name=\"lost\" file=\"DejaVuSans.ttf\"/>");
    EXPECT_FALSE(messages.empty()); // the working directory has no such file
}

} // namespace
