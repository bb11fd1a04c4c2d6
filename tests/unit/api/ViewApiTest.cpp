// The view group as a host uses it: markup the host parsed itself, the callback that maps
// its elements to engine objects, drawing onto the host's own canvas, hit testing and the
// end of the view.
#include "snEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ElementMarkup.h"

namespace {

using Sarnic::Test::ElementMarkup;

// What the host learns from the callback: each element's object.
struct Mapped {
    std::string id;
    const snOrvixTag* element;
    snEngineUIObject* object;
};
std::vector<Mapped> mapped;

void SNENGINE_CALL Map(const snOrvixTag* element, snEngineUIObject* object)
{
    const char* id = snGetOrvixTagAttr(element, "id");
    mapped.push_back(Mapped{id ? id : "", element, object});
}

snEngineUIObject* ObjectOf(const std::string& id)
{
    for (const Mapped& m : mapped)
        if (m.id == id)
            return m.object;
    return nullptr;
}

// A host sees opaque handles: the view itself comes back from snHitTest at its own address.
snEngineUIObject* Whole(snEngineView* view)
{
    return reinterpret_cast<snEngineUIObject*>(view);
}

std::string Fixture(const char* name)
{
    return std::string(SN_FIXTURES_DIR) + "/views/" + name;
}

// root 40 x 30 > panel (10, 5) 20 x 20 > icon (2, 2) 6 x 6, an image (transparent), and
// button (10, 10) 8 x 8; root > ghost (0, 20) 10 x 10, transparent.
std::string Skin(const char* rootAttributes = "")
{
    return std::string(R"(<View id="root" size="40,30" )") + rootAttributes + R"(>
        <Texture value=")" + Fixture("tile.png") + R"("/>
        <View id="panel" size="20,20" margin="10,5,0,0">
          <Image id="icon" size="6,6" margin="2,2,0,0" value=")" + Fixture("strip.png") + R"("/>
          <View id="button" size="8,8" margin="10,10,0,0"/>
        </View>
        <View id="ghost" size="10,10" margin="0,20,0,0" transparent="true"/>
      </View>)";
}

class ViewApiTest : public testing::Test {
protected:
    void SetUp() override { mapped.clear(); }
};

TEST_F(ViewApiTest, EveryChildIsReportedAfterItsOwnChildren)
{
    ElementMarkup tree(Skin());
    snEngineView* view = snCreateView(tree.Root(), &Map);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(mapped.size(), 4u);
    EXPECT_EQ(mapped[0].id, "icon");
    EXPECT_EQ(mapped[1].id, "button");
    EXPECT_EQ(mapped[2].id, "panel");
    EXPECT_EQ(mapped[3].id, "ghost");
    // The elements are the host's own.
    const snOrvixTag* panel = snGetOrvixTagSubTag(tree.Root(), 1, 0);
    EXPECT_EQ(mapped[2].element, panel);
    EXPECT_EQ(mapped[0].element, snGetOrvixTagSubTag(panel, 0, 0));
    snDestroyView(view);
}

TEST_F(ViewApiTest, HitTestAnswersTheObjectsTheHostWasGiven)
{
    ElementMarkup tree(Skin());
    snEngineView* view = snCreateView(tree.Root(), &Map);
    ASSERT_NE(view, nullptr);
    struct Case {
        int32_t x, y;
        snEngineUIObject* expected;
    } cases[] = {
        {21, 16, ObjectOf("button")},
        {13, 8, ObjectOf("panel")}, // the icon lets the input through to its view
        {2, 22, Whole(view)},       // over a transparent view with nothing below
        {35, 2, Whole(view)},       // over no child
        {40, 10, nullptr},          // outside
        {-1, 0, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snHitTest(view, c.x, c.y), c.expected) << c.x << "," << c.y;
    snDestroyView(view);
}

TEST_F(ViewApiTest, DrawsOntoTheHostsCanvasAtItsOrigin)
{
    ElementMarkup tree(Skin());
    snEngineView* view = snCreateView(tree.Root(), nullptr);
    snGraphicCanvas* canvas = CreateCanvas(60, 40, 0);
    // The host keeps its own origin: the view's corner lands at canvas pixel (10, 5).
    SetWindowOrg(canvas, -10, -5, nullptr);
    EXPECT_TRUE(snRenderTo(view, canvas, snEngineRect{0, 0, 40, 30}, 255));

    snGraphicLock lock{};
    ASSERT_NE(LockCanvasBits(canvas, &lock, nullptr), 0);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const char*>(lock.bits) +
                                                 y * lock.pitch)[x];
    };
    EXPECT_EQ(pixel(5, 2) >> 24, 0u) << "outside the view";
    EXPECT_EQ(pixel(11, 6) >> 24, 255u) << "the background texture";
    EXPECT_GT((pixel(11, 6) >> 16) & 0xFF, 200u) << "its red quadrant";
    UnlockCanvasBits(canvas, nullptr);
    DeleteCanvas(canvas);
    snDestroyView(view);
}

TEST_F(ViewApiTest, AnInvisibleRootIsNeitherDrawnNorHit)
{
    ElementMarkup tree(Skin(R"(visible="false")"));
    snEngineView* view = snCreateView(tree.Root(), nullptr);
    snGraphicCanvas* canvas = CreateCanvas(40, 30, 0);
    EXPECT_FALSE(snRenderTo(view, canvas, snEngineRect{0, 0, 40, 30}, 255));
    EXPECT_EQ(snHitTest(view, 35, 2), nullptr);
    // Nor are its children, which it does not draw either.
    EXPECT_EQ(snHitTest(view, 21, 16), nullptr);
    DeleteCanvas(canvas);
    snDestroyView(view);
}

TEST_F(ViewApiTest, ADestroyedViewIsRefused)
{
    ElementMarkup tree(Skin());
    snEngineView* view = snCreateView(tree.Root(), nullptr);
    snGraphicCanvas* canvas = CreateCanvas(40, 30, 0);
    snDestroyView(view);
    EXPECT_FALSE(snRenderTo(view, canvas, snEngineRect{0, 0, 40, 30}, 255));
    EXPECT_EQ(snHitTest(view, 1, 1), nullptr);
    snDestroyView(view); // a second end does nothing
    DeleteCanvas(canvas);
}

TEST_F(ViewApiTest, HostileClipsAndSizesDrawWithoutHarm)
{
    ElementMarkup tree(R"(<View size="100000,-5"><View size="2147483647,2147483647"
                        margin="-2147483648,-2147483648,0,0"/></View>)");
    snEngineView* view = snCreateView(tree.Root(), nullptr);
    ASSERT_NE(view, nullptr);
    snGraphicCanvas* canvas = CreateCanvas(16, 16, 0);
    for (const snEngineRect clip : {snEngineRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                                    snEngineRect{10, 10, 0, 0}, snEngineRect{0, 0, 0, 0}})
        EXPECT_TRUE(snRenderTo(view, canvas, clip, 255));
    snHitTest(view, INT32_MIN, INT32_MAX);
    DeleteCanvas(canvas);
    snDestroyView(view);
}

} // namespace
