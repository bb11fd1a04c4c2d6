// The view fixtures drawn as snrender draws them, through the engine's exports, against the
// golden pictures in tests/golden (tests/support/GoldenPicture.h).
#include <gtest/gtest.h>

#include <string>

#include "GoldenPicture.h"
#include "ViewRenderer.h"

namespace {

class ViewGoldenTest : public testing::TestWithParam<const char*> {};

TEST_P(ViewGoldenTest, MatchesTheGoldenPicture)
{
    const std::string name = GetParam();
    const std::string fixture = std::string(SN_FIXTURES_DIR) + "/views/" + name + ".xml";
    snrender::RgbaImage got;
    std::string error;
    ASSERT_TRUE(snrender::RenderMarkupFile(fixture, 0, 0, got, error)) << error;
    snrender::test::ExpectGolden(name, got);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ViewGoldenTest,
                         testing::Values("textures", "blend", "floating", "hostile", "texts"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// An edit field at half opacity over textured views (fixture edit.xml). Without the text
// services (the native lane) it draws nothing, so edit.png is the views alone. On Windows
// the field is drawn opaque within its own rectangle, and outside it the picture is
// edit.png, alpha and all.
TEST(EditGoldenTest, AFieldIsOpaqueInItsRectangleAndLeavesTheAlphaAroundIt)
{
    const std::string fixture = std::string(SN_FIXTURES_DIR) + "/views/edit.xml";
    snrender::RgbaImage got;
    std::string error;
    ASSERT_TRUE(snrender::RenderMarkupFile(fixture, 0, 0, got, error)) << error;
#ifdef _WIN32
    snrender::test::ExpectGolden("edit-windows", got);
    snrender::RgbaImage alone;
    ASSERT_TRUE(snrender::ReadPng((std::string(SN_GOLDEN_DIR) + "/edit.png").c_str(), alone));
    ASSERT_EQ(got.width, alone.width);
    ASSERT_EQ(got.height, alone.height);
    // The field's rectangle in the fixture: left, top, right, bottom.
    const int32_t field[4] = {12, 12, 100, 52};
    int changed = 0;
    for (int32_t y = 0; y < got.height; ++y)
        for (int32_t x = 0; x < got.width; ++x) {
            const uint8_t* p = got.At(x, y);
            const uint8_t* q = alone.At(x, y);
            if (x >= field[0] && y >= field[1] && x < field[2] && y < field[3]) {
                ASSERT_EQ(p[3], 255) << x << "," << y;
                changed += p[0] != q[0] || p[1] != q[1] || p[2] != q[2] || p[3] != q[3];
            } else {
                for (int c = 0; c < 4; ++c)
                    ASSERT_NEAR(p[c], q[c], snrender::test::kTolerance) << x << "," << y;
            }
        }
    // The text and the opaque glass under it.
    EXPECT_GT(changed, (field[2] - field[0]) * (field[3] - field[1]) / 2);
#else
    snrender::test::ExpectGolden("edit", got);
#endif
}

} // namespace
