// snrender --app: a view drawn as the running application shows it, with the fonts,
// templates and images the application gives it.
#include <gtest/gtest.h>

#include <string>

#include "GoldenPicture.h"
#include "ViewRenderer.h"

namespace {

TEST(AppPreviewTest, TheGalleryDrawsWithItsFontsAndImages)
{
    const std::string gallery = std::string(SN_EXAMPLES_DIR) + "/gallery";
    snrender::RgbaImage got;
    std::string error;
    ASSERT_TRUE(snrender::RenderApplicationView(gallery + "/app.xml",
                                                gallery + "/views/gallery.xml", 0, 0, got, error))
        << error;
    snrender::test::ExpectGolden("gallery-app", got);
}

TEST(AppPreviewTest, ADocumentThatIsNoApplicationIsRefused)
{
    snrender::RgbaImage got;
    std::string error;
    const std::string view = std::string(SN_FIXTURES_DIR) + "/views/textures.xml";
    EXPECT_FALSE(snrender::RenderApplicationView(view, view, 0, 0, got, error));
    EXPECT_EQ(error, view + ": the root element is not \"Application\"");
}

} // namespace
