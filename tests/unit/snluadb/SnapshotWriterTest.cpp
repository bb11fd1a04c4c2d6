/*
 * Checks the snapshot writer against a byte sequence spelled out by hand and against the reader.
 * Each test builds a snapshot in memory, asks Size how large a block must be, allocates it and
 * passes it to Write. Size has to come first, because Write returns 0 for a block below that
 * figure. The count Write returns, not the block's size, is the length of the data, since Size may
 * be larger.
 */
#include "snluadb/SnapshotWriter.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "snluadb/SnapshotReader.h"

namespace SnLuaDb {
namespace {

VariableRecord StringRecord(const char* name, const char* quoted)
{
    VariableRecord record;
    record.name = name;
    record.type = kString;
    record.text = quoted;
    return record;
}

// One nameless frame with a string local, and a global table written earlier.
Snapshot SmallSnapshot()
{
    // The count beside each record list is set by hand; adding a record does not update it. The
    // table has an identity but no entry records, and its entry count holds the marker
    // kAlreadyWritten instead of a number.
    Snapshot snapshot;
    FrameRecord frame;
    frame.source = "a/b.lua";
    frame.line = 7;
    frame.locals.records.push_back(StringRecord("s", "\"abc\""));
    frame.locals.count = 1;
    snapshot.frames.push_back(frame);
    VariableRecord table;
    table.name = "t";
    table.type = kTable;
    table.identity = 0x11223344;
    table.entries.count = kAlreadyWritten;
    snapshot.globals.records.push_back(table);
    snapshot.globals.count = 1;
    return snapshot;
}

std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    return std::vector<uint8_t>(values.begin(), values.end());
}

void Append(std::vector<uint8_t>& bytes, const char* text)
{
    // strlen leaves out the terminating zero; strings in the layout carry a length in front
    // instead.
    bytes.insert(bytes.end(), text, text + std::strlen(text));
}

TEST(SnapshotWriterTest, WritesTheLayoutByteByByte)
{
    std::vector<uint8_t> expected = Bytes({1, 0, 7});
    Append(expected, "a/b.lua");
    // After the source come an empty frame name (0), the line in two bytes (7, 0), the locals'
    // count in four (1, 0, 0, 0), then name length, name, type and the text's four-byte length,
    // low byte first.
    for (int b : std::initializer_list<int>{0, 7, 0, 1, 0, 0, 0, 1, 's', 4, 5, 0, 0, 0})
        expected.push_back(static_cast<uint8_t>(b));
    Append(expected, "\"abc\"");
    for (int b : std::initializer_list<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 't', 5, 0x44, 0x33, 0x22, 0x11, 0xFF,
                  0xFF, 0xFF, 0xFF})
        expected.push_back(static_cast<uint8_t>(b));

    const Snapshot snapshot = SmallSnapshot();
    std::vector<uint8_t> block(SnapshotWriter::Size(snapshot));
    const size_t written = SnapshotWriter::Write(snapshot, block.data(), block.size());
    ASSERT_EQ(written, expected.size());
    block.resize(written);
    EXPECT_EQ(block, expected);
    // The sizing rule counts 4 bytes more for each table value than it writes.
    EXPECT_EQ(SnapshotWriter::Size(snapshot), written + 4);
}

TEST(SnapshotWriterTest, BlockSmallerThanTheSizeGetsNothing)
{
    const Snapshot snapshot = SmallSnapshot();
    // Size is 56 here and the data takes 52 bytes, so this block of 55 could hold it and must
    // still be refused. The 0xEE fill shows that no byte was touched before the refusal.
    std::vector<uint8_t> block(SnapshotWriter::Size(snapshot) - 1, 0xEE);
    EXPECT_EQ(SnapshotWriter::Write(snapshot, block.data(), block.size()), 0u);
    EXPECT_EQ(block, std::vector<uint8_t>(block.size(), 0xEE));
}

TEST(SnapshotWriterTest, NumbersAndLongNamesKeepTheirWidths)
{
    Snapshot snapshot;
    VariableRecord number;
    number.name = std::string(300, 'n'); // cut to 255
    number.type = kNumber;
    number.number = -2.5;
    snapshot.globals.records.push_back(number);
    snapshot.globals.count = 1;
    std::vector<uint8_t> block(SnapshotWriter::Size(snapshot));
    ASSERT_EQ(SnapshotWriter::Write(snapshot, block.data(), block.size()), block.size());
    EXPECT_EQ(block.size(), 2u + 4 + 2 + 255 + 8);
    EXPECT_EQ(block[6], 255);

    Snapshot read;
    ASSERT_TRUE(SnapshotReader::Read(block.data(), block.size(), read));
    EXPECT_EQ(read.globals.records.at(0).name, std::string(255, 'n'));
    EXPECT_EQ(read.globals.records.at(0).number, -2.5);
}

TEST(SnapshotWriterTest, ReaderRefusesEveryTruncatedBlock)
{
    const Snapshot snapshot = SmallSnapshot();
    std::vector<uint8_t> block(SnapshotWriter::Size(snapshot));
    const size_t written = SnapshotWriter::Write(snapshot, block.data(), block.size());
    Snapshot whole;
    ASSERT_TRUE(SnapshotReader::Read(block.data(), written, whole));
    EXPECT_EQ(whole.frames.at(0).locals.records.at(0).text, "\"abc\"");
    EXPECT_EQ(whole.globals.records.at(0).identity, 0x11223344u);
    for (size_t cut = 0; cut < written; ++cut) {
        // Each prefix is copied into a vector of its own length, so the bytes cut off are not
        // sitting right behind it.
        std::vector<uint8_t> prefix(block.begin(), block.begin() + static_cast<long>(cut));
        Snapshot part;
        EXPECT_FALSE(SnapshotReader::Read(prefix.data(), prefix.size(), part)) << cut;
    }
}

} // namespace
} // namespace SnLuaDb
