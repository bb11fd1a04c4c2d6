// The view reader: attributes, child elements, the callback order, layouts, templates from
// markup files, and markup too deep to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DebugCapture.h"
#include "TempDir.h"
#include "ViewTestSupport.h"
#include "markup/ViewSerializer.h"
#include "api/ViewSerializerParts.h"
#include "object/Layout.h"

namespace Sarnic {
namespace {

using namespace Test;

// The id is a copy and outlives the object. The element is a bare pointer into the markup, so it
// may be compared only while that Markup exists.
struct Reported {
    const snOrvixTag* element;
    std::string id;
};
// Global because the callback gets just the element and the object, with no place for a pointer to
// the test. SetUp empties it, so one test does not see another's entries.
std::vector<Reported> reported;

// Called by the reader during CreateFromTag, so the order of the entries is the order of the
// calls.
void SN_VIEW_CALLBACK_CALL Record(const snOrvixTag* element, UIObject* object)
{
    reported.push_back(Reported{element, object->GetID()});
}

class ViewSerializerTest : public ViewTestBase {
protected:
    // The layout types and view parts have to be registered before any markup is read, as the
    // tests use Layout, Image and Texture elements.
    void SetUp() override
    {
        RegisterLayoutTypes();
        RegisterViewParts();
        reported.clear();
    }

    // A view read from the text (null when the root is not "View").
    View* Read(const Markup& markup, CreateViewCallback callback = &Record)
    {
        return ViewSerializer::CreateFromTag(markup.Name(), markup.Root(),
                                             callback);
    }

    // Joins the ids with a semicolon after each, so two reports a and b give "a;b;" and an object
    // without an id still leaves its mark.
    std::string ReportedIds() const
    {
        std::string ids;
        for (const Reported& r : reported)
            ids += r.id + ";";
        return ids;
    }
};

// Malformed values are mixed with valid ones: "5x" gives anchors 5, as the digits in front count
// and the rest is dropped.
TEST_F(ViewSerializerTest, ReadsTheAttributesOfAView)
{
    Markup markup(R"(<View id="a" size="30,20" blendValue="300" visible="yes" enable="false"
                           transparent="true" floating="true" anchors="5x"/>)");
    const auto view = AdoptRef(Read(markup));
    EXPECT_STREQ(view->GetID(), "a");
    EXPECT_EQ(view->GetSize(), SNSize(30, 20));
    EXPECT_EQ(view->GetBlendValue(), 44) << "the low 8 bits";
    EXPECT_TRUE(view->GetVisible()) << "any text but true and false keeps the default";
    EXPECT_FALSE(view->GetEnable());
    EXPECT_TRUE(view->GetTransparent());
    EXPECT_TRUE(view->GetFloating());
    EXPECT_EQ(view->GetAnchors(), 5);

    Markup image(R"(<Image size="1,1"/>)");
    // An Image root is not a view, so the result is null and there is no reference to adopt.
    EXPECT_EQ(Read(image), nullptr);
}

// The children a1 and img are reported before their parent a, and b comes last. The root itself is
// not reported, nor are the texture and the unknown element, which leaves four entries.
TEST_F(ViewSerializerTest, ReportsEveryChildAfterItWasReadDescendantsFirst)
{
    Markup markup(R"(<View id="root" size="100,100">
                       <View id="a" size="50,50">
                         <View id="a1" size="10,10"/>
                         <Image id="img" size="5,5"/>
                       </View>
                       <Texture id="skin"/>
                       <Unknown id="ignored"/>
                       <View id="b"/>
                     </View>)");
    const auto root = AdoptRef(Read(markup));
    EXPECT_EQ(ReportedIds(), "a1;img;a;b;");
    ASSERT_EQ(reported.size(), 4u);
    // At takes child positions from the root down, so {0, 0} is the first child of a. Texture and
    // Unknown hold positions 1 and 2 although they are not reported, which is why b is {3}.
    EXPECT_EQ(reported[0].element, markup.At({0, 0}));
    EXPECT_EQ(reported[1].element, markup.At({0, 1}));
    EXPECT_EQ(reported[2].element, markup.At({0}));
    EXPECT_EQ(reported[3].element, markup.At({3}));

    // The children are linked in document order; the texture is a background part.
    EXPECT_STREQ(root->GetFirstChild()->GetID(), "a");
    EXPECT_STREQ(root->GetLastChild()->GetID(), "b");
    EXPECT_NE(root->GetTexture("skin"), nullptr);
    EXPECT_EQ(AsView(root->GetChild("a"))->GetChild("img")->GetType(), std::string("Image"));
}

// Neither NormalLayout nor a Layout without a type replaces the list layout that was read before
// it, so "second" remains. It also governs a and b, which stand before it in the document.
TEST_F(ViewSerializerTest, TheLastListLayoutWinsAndOtherTypesAreIgnored)
{
    Markup markup(R"(<View size="100,60">
                       <Layout type="ListLayout" id="first"/>
                       <View id="a" size="10,20" margin="30,30,0,0"/>
                       <View id="b" size="10,15"/>
                       <Layout type="ListLayout" id="second" spacing="4"/>
                       <Layout type="NormalLayout" id="third"/>
                       <Layout id="untyped"/>
                     </View>)");
    const auto view = AdoptRef(Read(markup));
    ASSERT_NE(view->GetLayout(), nullptr);
    EXPECT_STREQ(view->GetLayout()->GetID(), "second");
    // The list gives each child the view's full width of 100 and keeps its height; the margin of
    // 30,30 plays no part. So a covers 0 to 20, and b with height 15 covers 20 to 35. The spacing
    // of 4 does not show in these rectangles.
    EXPECT_EQ(view->GetChild("a")->GetRect(), SNRect(0, 0, 100, 20));
    EXPECT_EQ(view->GetChild("b")->GetRect(), SNRect(0, 20, 100, 35));

    Markup normal(R"(<View size="100,60"><Layout type="NormalLayout"/>
                       <View id="a" size="10,20" margin="30,30,0,0"/></View>)");
    const auto plain = AdoptRef(Read(normal));
    // NormalLayout leaves the view without a layout object. The child then keeps its own size and
    // is placed by its margin: 30,30 plus 10,20 ends at 40,50.
    EXPECT_EQ(plain->GetLayout(), nullptr);
    EXPECT_EQ(plain->GetChild("a")->GetRect(), SNRect(30, 30, 40, 50));
}

// The root's list holds floating views from any depth, even one inside another floating view. A
// parent comes before its descendants here, so near precedes inside, the opposite of the
// callback's order.
TEST_F(ViewSerializerTest, FloatingViewsAreGatheredInDocumentOrder)
{
    Markup markup(R"(<View size="100,100">
                       <View><View><View id="deep" floating="true"/></View></View>
                       <View id="near" floating="true">
                         <View id="inside" floating="true"/>
                       </View>
                       <View id="plain"/>
                     </View>)");
    const auto root = AdoptRef(Read(markup));
    std::string ids;
    for (const RefPtr<View>& floating : root->GetFloatingList())
        ids += std::string(floating->GetID()) + ";";
    EXPECT_EQ(ids, "deep;near;inside;");
}

// Three sources are layered: the file's root, the element's attributes, then its children. A child
// whose id the file already made is read again in place, and a new id is appended.
TEST_F(ViewSerializerTest, ATemplateFileIsReadFirstAndItsChildrenCanBeReadAgain)
{
    SnTest::TempDir folder;
    const std::string path = folder.Write("panel.xml", R"(<View size="40,40" blendValue="100">
                                                            <View id="inner" size="10,10">
                                                              <View id="deep"/>
                                                            </View>
                                                          </View>)");
    Markup markup(R"(<View template=")" + path + R"(" size="60,60">
                       <View id="inner" size="20,20" margin="1,1,0,0"/>
                       <View id="extra"/>
                     </View>)");
    const auto view = AdoptRef(Read(markup));
    EXPECT_EQ(view->GetSize(), SNSize(60, 60)) << "the element's own attributes come after";
    // The element gives no blendValue, so the file's 100 remains.
    EXPECT_EQ(view->GetBlendValue(), 100);
    View* inner = view->GetChildView("inner");
    ASSERT_NE(inner, nullptr);
    // The second reading sets the size to 20,20 and the margin to 1,1, which gives the rectangle
    // from 1,1 to 21,21.
    EXPECT_EQ(inner->GetRect(), SNRect(1, 1, 21, 21));
    EXPECT_NE(inner->GetChild("deep"), nullptr) << "a re-read keeps what the template made";
    // Reading inner again keeps its place in the child list, and extra follows directly after it.
    EXPECT_EQ(view->GetNextChild(inner), view->GetChild("extra"));
    // Parts of the template are not reported; the re-read child is.
    EXPECT_EQ(ReportedIds(), "inner;extra;");
}

// The file puts both popup and tip on the floating list. Reading popup again with floating="false"
// must take it off the list as well as change its flag, and must leave tip alone.
TEST_F(ViewSerializerTest, ARereadChildThatStopsFloatingLeavesTheFloatingList)
{
    SnTest::TempDir folder;
    const std::string path = folder.Write("popup.xml", R"(<View size="40,40">
                                                            <View id="popup" floating="true"/>
                                                            <View id="tip" floating="true"/>
                                                          </View>)");
    Markup markup(R"(<View template=")" + path + R"(" size="60,60">
                       <View id="popup" floating="false"/>
                     </View>)");
    const auto view = AdoptRef(Read(markup));
    std::string ids;
    for (const RefPtr<View>& floating : view->GetFloatingList())
        ids += std::string(floating->GetID()) + ";";
    // Otherwise the root would draw and hit it a second time, above everything.
    EXPECT_EQ(ids, "tip;");
}

// The opposite change: the file makes popup as an ordinary view, and the second reading turns it
// into a floating one.
TEST_F(ViewSerializerTest, AChildRereadAsFloatingIsRepaintedAsFloating)
{
    SnTest::TempDir folder;
    const std::string path = folder.Write("panel.xml", R"(<View size="40,40">
                                                            <View id="popup" size="10,10"/>
                                                          </View>)");
    Markup markup(R"(<View template=")" + path + R"(" size="60,60">
                       <View id="popup" floating="true" margin="5,6,0,0"/>
                     </View>)");
    const auto view = AdoptRef(Read(markup));
    View* popup = view->GetChildView("popup");
    ASSERT_NE(popup, nullptr);
    // The flag alone is not enough. It is checked first, so that a failure below points to the
    // gathering of floating areas and not to the attribute.
    ASSERT_TRUE(popup->GetFloating());
    // The repaints after a child comes or goes, or the view moves, cover this area.
    SNRect area;
    // The area starts empty and popup is the only floating view, so the result must be exactly its
    // rectangle. A false return would mean that no floating view was found.
    EXPECT_TRUE(view->CollectFloatingRects(area));
    EXPECT_EQ(area, popup->GetRootRect());
}

// Covers a path with no file and a file whose root is an Image. In both rounds the element's own
// size and child must come out as written.
TEST_F(ViewSerializerTest, ATemplateThatCannotBeReadIsLeftOut)
{
    // Takes the messages of both rounds. Their number is not checked here.
    DebugCapture capture;
    SnTest::TempDir folder;
    const std::string image = folder.Write("image.xml", R"(<Image size="9,9"/>)");
    for (const std::string& name : {std::string("no/such/file.xml"), image}) {
        Markup markup(R"(<View template=")" + name + R"(" size="5,5"><View id="a"/></View>)");
        const auto view = AdoptRef(Read(markup));
        EXPECT_EQ(view->GetSize(), SNSize(5, 5)) << name;
        EXPECT_NE(view->GetChild("a"), nullptr) << name;
    }
}

// Nesting is limited because the reader goes down one level for each nested element. The 300
// levels must stay above kMaxReadDepth, or nothing would be cut.
TEST_F(ViewSerializerTest, MarkupTooDeepIsCutWithOneMessage)
{
    DebugCapture capture;
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "<View>";
    for (int i = 0; i < 300; ++i)
        text += "</View>";
    Markup markup(text);
    // The parser has to accept the whole text, so that the cut measured below is the reader's own.
    ASSERT_NE(markup.Root(), nullptr);
    const auto view = AdoptRef(Read(markup, nullptr));
    // Starts at 1 because the root view counts as a level. The loop follows first children and
    // ends when AsView gives null.
    int depth = 1;
    for (View* v = view.get(); (v = AsView(v->GetFirstChild()));)
        ++depth;
    EXPECT_EQ(depth, ViewSerializer::kMaxReadDepth);
    // Reaching the limit is said once, not once for each level that is dropped.
    EXPECT_EQ(capture.Messages().size(), 1u);
}

} // namespace
} // namespace Sarnic
