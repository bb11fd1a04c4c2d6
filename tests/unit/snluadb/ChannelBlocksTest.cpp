/*
 * Fixes the byte layout and the limits of the two blocks that carry status and commands. Each
 * block is a view over bytes the test owns, so a test writes through the view and then looks at
 * the raw bytes or reads the value back. Filling the bytes beforehand with a known value shows
 * what a call left untouched.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "snluadb/CommandBlock.h"
#include "snluadb/StatusBlock.h"

namespace SnLuaDb {
namespace {

TEST(ChannelBlocksTest, StatusBlockCarriesSourceWithSlashesAndTheLineAtOffset261)
{
    std::vector<uint8_t> bytes(StatusBlock::kSize, 0xAA);
    StatusBlock block(bytes.data(), bytes.size());
    ASSERT_TRUE(block.WriteSource("scripts\\ui\\main.lua"));
    block.WriteLine(0x1234);
    block.WriteStatus(StatusBlock::kPending);
    // Byte 0 is the status, the source takes the 260 bytes from 1 on, and the line starts at 1 +
    // 260 = 261 with its low byte first.
    EXPECT_EQ(0, bytes[0]);
    EXPECT_EQ(0, std::memcmp(&bytes[1], "scripts/ui/main.lua", 20)); // with its 0
    EXPECT_EQ(0x34, bytes[261]);
    EXPECT_EQ(0x12, bytes[262]);
    EXPECT_EQ(block.ReadSource(), "scripts/ui/main.lua");
    EXPECT_EQ(block.ReadLine(), 0x1234);
}

TEST(ChannelBlocksTest, StatusBlockSourceLimitIs260Bytes)
{
    std::vector<uint8_t> bytes(StatusBlock::kSize, 0xAA);
    StatusBlock block(bytes.data(), bytes.size());
    const std::string longest(260, 'a');
    ASSERT_TRUE(block.WriteSource(longest.c_str()));
    block.WriteLine(9);
    // No room for a terminator: the line follows right after, and the reader stops at 260.
    EXPECT_EQ(block.ReadSource(), longest);
    EXPECT_EQ(block.ReadLine(), 9);

    const std::vector<uint8_t> before = bytes;
    // One byte too many is refused as a whole: nothing is cut short and the old source stays.
    EXPECT_FALSE(block.WriteSource(std::string(261, 'b').c_str()));
    EXPECT_EQ(bytes, before);
}

TEST(ChannelBlocksTest, BlocksSmallerThanTheirLayoutReadAndWriteNothing)
{
    std::vector<uint8_t> bytes(StatusBlock::kSize - 1, 0xAA);
    StatusBlock status(bytes.data(), bytes.size());
    EXPECT_FALSE(status.IsUsable());
    EXPECT_FALSE(status.WriteSource("a"));
    status.WriteStatus(1);
    status.WriteLine(5);
    // An unusable block reads as idle, and a command block as Continue, so the reader has a
    // harmless default.
    EXPECT_EQ(status.ReadStatus(), StatusBlock::kIdle);

    CommandBlock command(bytes.data(), 2);
    EXPECT_FALSE(command.IsUsable());
    command.WriteCommand(5);
    EXPECT_EQ(command.ReadCommand(), static_cast<int8_t>(Command::Continue));
    EXPECT_EQ(bytes, std::vector<uint8_t>(StatusBlock::kSize - 1, 0xAA));
}

TEST(ChannelBlocksTest, CommandTextEndsAtItsZeroOrAtTheEndOfTheBlock)
{
    std::vector<uint8_t> bytes(16, 'x');
    CommandBlock block(bytes.data(), bytes.size());
    size_t length = 0;
    block.ReadText(length);
    // The text begins after two bytes, so 16 - 2 = 14 are left for it.
    EXPECT_EQ(length, 14u); // unterminated: never past the view

    ASSERT_TRUE(block.WriteEvaluation(3, "a = 1"));
    const char* text = block.ReadText(length);
    EXPECT_EQ(std::string(text, length), "a = 1");
    EXPECT_EQ(block.ReadLevel(), 3);
    EXPECT_EQ(block.ReadCommand(), static_cast<int8_t>(Command::Evaluate));
    // The room of 14 bytes holds at most 13 characters and the 0.
    EXPECT_FALSE(block.WriteEvaluation(0, std::string(14, 'y'))); // its 0 would not fit
}

} // namespace
} // namespace SnLuaDb
