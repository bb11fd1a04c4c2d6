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

} // namespace
