// The drag block, byte by byte.
#include "host/DragBlock.h"

#include <gtest/gtest.h>

namespace Sarnic {
namespace {

// The 32 bytes that come before the text. They are the same for each text in these tests, so
// nothing in them depends on its length.
std::vector<uint8_t> Header()
{
    return {5, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0xB9, 0x5F, 0x34, 0x07, 0, 0, 0, 0};
}

TEST(DragBlockTest, TheTextFollowsTheHeaderWithItsZero)
{
    std::vector<uint8_t> expected = Header();
    expected.insert(expected.end(), {'a', 'b', 'c', 0});
    EXPECT_EQ(DragBlock::Build("abc"), expected);
    // 32 header bytes, three letters and the closing zero.
    EXPECT_EQ(DragBlock::Build("abc").size(), 36u);
}

TEST(DragBlockTest, WithoutATextOneZeroByteFollows)
{
    // A null text and an empty one give the same 33 bytes, so a reader cannot tell them apart.
    std::vector<uint8_t> expected = Header();
    expected.push_back(0);
    EXPECT_EQ(DragBlock::Build(nullptr), expected);
    EXPECT_EQ(DragBlock::Build(""), expected);
}

TEST(DragBlockTest, UTF8BytesAreCopiedAsGiven)
{
    const std::vector<uint8_t> block = DragBlock::Build("\xC3\xA9t\xC3\xA9");
    // Five text bytes, two for each accented letter and one for the t, plus the zero.
    ASSERT_EQ(block.size(), 32u + 6u);
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + 32, block.end()),
              (std::vector<uint8_t>{0xC3, 0xA9, 't', 0xC3, 0xA9, 0}));
}

} // namespace
} // namespace Sarnic
