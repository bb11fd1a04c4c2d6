// The "Texture" and "Region" elements.
#include <gtest/gtest.h>

#include <string>

#include "ElementMarkup.h"
#include "References.h"
#include "TextureTestSupport.h"
#include "elements/Texture.h"
#include "elements/TextureSerializer.h"
#include "snOrvix.h"

namespace Sarnic {
namespace {

using namespace Test;

// Parses the text, hands the root's tag name and element to the serializer and adopts the
// reference that comes back. The markup is destroyed on return, so the tests read the texture
// after its source document is gone.
RefPtr<Texture> ReadTexture(const std::string& text)
{
    ElementMarkup markup(text);
    return AdoptRef(TextureSerializer::CreateFromTag(markup.Name(), markup.Root()));
}

TEST(TextureSerializerTest, ReadsTheTextureAndItsRegions)
{
    // Full fixture paths are spliced between the raw string pieces, and GetSource must return the
    // same text later.
    const std::string tile = ViewFixture("tile.png");
    const std::string strip = ViewFixture("strip.png");
    const RefPtr<Texture> texture = ReadTexture(R"(<Texture id="skin" visible="false" value=")" + tile + R"(">
                                        <Region anchors="9" source="0,0,8,8" margin="1,2,3"/>
                                        <Region value=")" + strip + R"(" margin="1,2,3,4"/>
                                        <Image value="ignored"/>
                                      </Texture>)");
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_STREQ(texture->GetID(), "skin");
    EXPECT_FALSE(texture->GetVisible());
    EXPECT_EQ(texture->GetSource(), tile);
    EXPECT_NE(texture->GetHandle(), nullptr);
    // Three children give two regions: the Image element is skipped without failing the texture.
    ASSERT_EQ(texture->GetRegions().size(), 2u);

    const TextureRegion& first = *texture->GetRegions()[0];
    // 9 is 1 + 8, the left and bottom edges.
    EXPECT_EQ(first.GetAnchors(), 9);
    EXPECT_EQ(first.GetSourceRect(), SNRect(0, 0, 8, 8));
    EXPECT_EQ(first.GetMargin(), SNRect()) << "three numbers keep the margins";
    // Without a picture of its own it decodes the texture's.
    EXPECT_EQ(first.GetSource(), tile);
    EXPECT_NE(first.GetHandle(), nullptr);

    const TextureRegion& second = *texture->GetRegions()[1];
    EXPECT_EQ(second.GetAnchors(), 15) << "a region covers the view unless told otherwise";
    EXPECT_EQ(second.GetMargin(), SNRect(1, 2, 3, 4));
    EXPECT_EQ(second.GetSource(), strip);
}

TEST(TextureSerializerTest, PicturesThatDoNotLoadLeaveNoHandle)
{
    // A failed load costs only the handle; the texture and its region are still created.
    RefPtr<Texture> texture = ReadTexture(R"(<Texture value="no/such.png"><Region/></Texture>)");
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_EQ(texture->GetHandle(), nullptr);
    EXPECT_EQ(texture->GetRegions()[0]->GetHandle(), nullptr);

    // With no value on either element, the region has no picture to fall back on.
    texture = ReadTexture(R"(<Texture><Region/></Texture>)");
    EXPECT_EQ(texture->GetSource(), "");
    EXPECT_EQ(texture->GetRegions()[0]->GetHandle(), nullptr);

    // Tag names are case-sensitive, so the lowercase tag creates nothing.
    EXPECT_EQ(ReadTexture(R"(<texture/>)").get(), nullptr);
}

} // namespace
} // namespace Sarnic
