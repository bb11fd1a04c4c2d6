// "Edit" elements read by the view reader: the field, its scroll bar at its right edge, and
// the attributes that need no text services.
#include "elements/RichEditSerializer.h"

#include <string>

#include <gtest/gtest.h>

#include "ElementMarkup.h"
#include "core/RefPtr.h"
#include "elements/RichEditImp.h"
#include "elements/ScrollBar.h"
#include "markup/ElementIndex.h"
#include "markup/ViewSerializer.h"
#include "object/View.h"

namespace Sarnic {
namespace {

using Test::ElementMarkup;

class RichEditSerializerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEditReader(); }

    // The view read from the children, and its field "e".
    RichEditImp* Read(const std::string& children)
    {
        ElementMarkup markup("<View size=\"200,100\">" + children + "</View>");
        view = AdoptRef(ViewSerializer::CreateFromTag(markup.Name(), markup.Root()));
        EXPECT_NE(view, nullptr);
        return view ? dynamic_cast<RichEditImp*>(view->GetChild("e")) : nullptr;
    }

    RefPtr<View> view;
};

TEST_F(RichEditSerializerTest, EditIsAChildElementOfViews)
{
    const ElementIndexEntry* entry = FindElement("Edit", IN_VIEW);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, ElementKind::EDIT);
    EXPECT_EQ(FindElement("Edit", IN_APPLICATION), nullptr);
}

TEST_F(RichEditSerializerTest, AFieldIsFollowedByItsScrollBarAtItsRightEdge)
{
    RichEditImp* field = Read("<Edit id=\"e\" size=\"100,40\" margin=\"10,20,0,0\"/>"
                              "<View id=\"after\" size=\"5,5\"/>");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetRect(), SNRect(10, 20, 110, 60));
    ScrollBar* bar = field->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParent(), view.get());
    EXPECT_EQ(field->GetNextSibling(), bar);
    EXPECT_EQ(bar->GetRect(), SNRect(110, 20, 130, 60));
    // Hidden until markup or a script enables it.
    EXPECT_FALSE(bar->GetVisible());
}

struct AttributeCase {
    const char* attributes;
    bool barVisible;
    uint32_t style;
};

class RichEditAttributeTest : public RichEditSerializerTest,
                              public testing::WithParamInterface<AttributeCase> {};

TEST_P(RichEditAttributeTest, ReadsTheFlagsAsTheirRulesSay)
{
    RichEditImp* field = Read(std::string("<Edit id=\"e\" ") + GetParam().attributes + "/>");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetScrollBar()->GetVisible(), GetParam().barVisible);
    EXPECT_EQ(field->GetStyle(), GetParam().style);
}

constexpr uint32_t kMultiline = RichEditImp::kStyleMultiline;
constexpr uint32_t kReadOnly = RichEditImp::kStyleReadOnly;

INSTANTIATE_TEST_SUITE_P(
    Cases, RichEditAttributeTest,
    testing::Values(AttributeCase{"", false, 0},
                    // "false" and "0" hide the bar in any case; every other text shows it.
                    AttributeCase{"scrollbar=\"FALSE\"", false, 0},
                    AttributeCase{"scrollbar=\"0\"", false, 0},
                    AttributeCase{"scrollbar=\"no\"", true, 0},
                    AttributeCase{"scrollbar=\"True\"", true, 0},
                    // "true" and "1" turn multi-line on; every other text turns it off.
                    AttributeCase{"multiline=\"1\"", false, kMultiline},
                    AttributeCase{"multiline=\"TRUE\"", false, kMultiline},
                    AttributeCase{"multiline=\"yes\"", false, 0},
                    // A number that does not scan is ignored.
                    AttributeCase{"readonly=\"1\"", false, kReadOnly},
                    AttributeCase{"readonly=\" -3\"", false, kReadOnly},
                    AttributeCase{"readonly=\"0\"", false, 0},
                    AttributeCase{"readonly=\"x\"", false, 0}));

TEST_F(RichEditSerializerTest, BgcolorIsHexadecimalAndIgnoredWithoutDigits)
{
    EXPECT_EQ(Read("<Edit id=\"e\" bgcolor=\"ff8040\"/>")->GetBgColor(), 0xFF8040u);
    EXPECT_EQ(Read("<Edit id=\"e\" bgcolor=\"0x10\"/>")->GetBgColor(), 0x10u);
    EXPECT_EQ(Read("<Edit id=\"e\" bgcolor=\"zz\"/>")->GetBgColor(), 0xFFFFFFFFu);
}

} // namespace
} // namespace Sarnic
