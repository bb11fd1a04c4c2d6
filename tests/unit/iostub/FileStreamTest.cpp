/*
 * Tests the file streams made by snCreateStub through their function table, as a caller would use
 * them: opening, the end test, seeking, writing and path encoding. Open wraps each stream in a
 * StreamPtr that closes it, and Read collects what arrives in a string. Files live in the
 * fixture's TempDir, and Bytes supplies content whose position can be recognised, so a wrong
 * offset shows up as wrong data.
 */
#include "TempDir.h"
#include "snIOStub.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Users reach the functions by position, so the order is part of the interface.
static_assert(offsetof(snIOStream, read) == 0 * sizeof(void*));
// Each slot is one pointer wide, so with 8-byte pointers write sits at offset 8 and handle at 40.
// Moving a member would make callers reach the wrong function.
static_assert(offsetof(snIOStream, write) == 1 * sizeof(void*));
static_assert(offsetof(snIOStream, tell) == 2 * sizeof(void*));
static_assert(offsetof(snIOStream, seek) == 3 * sizeof(void*));
static_assert(offsetof(snIOStream, eof) == 4 * sizeof(void*));
static_assert(offsetof(snIOStream, handle) == 5 * sizeof(void*));

struct StreamDeleter
{
    // unique_ptr does not call this for a null stream, so a failed Open needs no special care.
    void operator()(snIOStream* stream) const { snDeleteStub(stream); }
};
using StreamPtr = std::unique_ptr<snIOStream, StreamDeleter>;

StreamPtr Open(const std::string& path, int mode = SN_STUB_READ)
{
    return StreamPtr(snCreateStub(path.c_str(), mode));
}

// Appends only what was really read and returns the raw count, so tests can check short reads and
// errors as well as the data.
int Read(snIOStream& s, std::string& into, int size)
{
    std::vector<char> buffer(static_cast<size_t>(size));
    int count = s.read(s.handle, buffer.data(), size);
    if (count > 0)
        into.append(buffer.data(), static_cast<size_t>(count));
    return count;
}

std::string Bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

class FileStream : public testing::Test
{
protected:
    SnTest::TempDir dir;
};

TEST_F(FileStream, UnopenablePathsGiveNull)
{
    EXPECT_EQ(snCreateStub(nullptr, SN_STUB_READ), nullptr);
    EXPECT_EQ(Open(dir.Utf8("missing.xml")), nullptr);
    EXPECT_EQ(Open(dir.Utf8("no-folder/new.txt"), SN_STUB_WRITE), nullptr);
    EXPECT_EQ(Open(dir.Utf8("")), nullptr) << "a folder is not a stream";
    EXPECT_EQ(Open(std::string("\xFF\xFE-missing")), nullptr);
    const std::string file = dir.Write("x.txt", "x");
    // The file exists, so only the unknown mode can be the reason for refusal.
    EXPECT_EQ(Open(file, 2), nullptr);
    EXPECT_EQ(Open(file, -1), nullptr);
    snDeleteStub(nullptr);
}

// Unlike feof, which turns true only after a read has hit the end, eof must answer 1 as soon as
// the last byte is taken. The 2500 bytes then take three reads, 1024 + 1024 + 452, with no empty
// fourth one in the loop.
TEST_F(FileStream, EndTestTurnsTrueWithTheLastByteRead)
{
    const std::string bytes = Bytes(2500);
    StreamPtr s = Open(dir.Write("data.bin", bytes));
    ASSERT_NE(s, nullptr);
    std::string got;
    std::vector<int> counts;
    std::vector<int> ends;
    while (s->eof(s->handle) == 0) {
        counts.push_back(Read(*s, got, 1024));
        ends.push_back(s->eof(s->handle));
    }
    EXPECT_EQ(counts, (std::vector<int>{1024, 1024, 452}));
    EXPECT_EQ(ends, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(s->tell(s->handle), 2500);
    EXPECT_EQ(Read(*s, got, 1024), 0);
}

TEST_F(FileStream, EmptyFileIsAtItsEndAtOnce)
{
    StreamPtr s = Open(dir.Write("empty.bin", ""));
    ASSERT_NE(s, nullptr);
    // Must hold before any read, or a loop like the one above would run once for nothing.
    EXPECT_NE(s->eof(s->handle), 0);
    std::string got;
    EXPECT_EQ(Read(*s, got, 16), 0);
    EXPECT_EQ(s->tell(s->handle), 0);
}

TEST_F(FileStream, EndTestNeitherMovesNorEatsData)
{
    const std::string bytes = Bytes(10);
    StreamPtr s = Open(dir.Write("data.bin", bytes));
    std::string got;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(s->eof(s->handle), 0);
        // Asked twice on purpose: if the test consumed a byte to look ahead, the position or the
        // collected data would be off.
        EXPECT_EQ(s->eof(s->handle), 0);
        EXPECT_EQ(s->tell(s->handle), i);
        EXPECT_EQ(Read(*s, got, 1), 1);
    }
    EXPECT_NE(s->eof(s->handle), 0);
    EXPECT_EQ(got, bytes);
}

TEST_F(FileStream, SeekAndTell)
{
    const std::string bytes = Bytes(300);
    StreamPtr s = Open(dir.Write("data.bin", bytes));
    // Whole-file read: to the end, measure, back to the start, one read.
    EXPECT_EQ(s->seek(s->handle, 0, SN_STUB_SEEK_END), 0);
    EXPECT_EQ(s->tell(s->handle), 300);
    EXPECT_NE(s->eof(s->handle), 0);
    EXPECT_EQ(s->seek(s->handle, 0, SN_STUB_SEEK_SET), 0);
    EXPECT_EQ(s->eof(s->handle), 0);
    std::string whole;
    // Asks for one byte more than the file has and gets just the 300 there are.
    EXPECT_EQ(Read(*s, whole, 301), 300);
    EXPECT_EQ(whole, bytes);

    EXPECT_EQ(s->seek(s->handle, 100, SN_STUB_SEEK_SET), 0);
    // Relative to the current position: 100 - 40 = 60.
    EXPECT_EQ(s->seek(s->handle, -40, SN_STUB_SEEK_CUR), 0);
    EXPECT_EQ(s->tell(s->handle), 60);
    // Counts back from the end: 300 - 10 = 290, so the next read finds 10 bytes.
    EXPECT_EQ(s->seek(s->handle, -10, SN_STUB_SEEK_END), 0);
    std::string tail;
    EXPECT_EQ(Read(*s, tail, 100), 10);
    EXPECT_EQ(tail, bytes.substr(290));

    EXPECT_EQ(s->seek(s->handle, -1, SN_STUB_SEEK_SET), -1);
    EXPECT_EQ(s->seek(s->handle, 0, 3), -1);
    EXPECT_EQ(s->tell(s->handle), 300) << "a failed seek leaves the position";
}

TEST_F(FileStream, WriteThenReadBack)
{
    const std::string path = dir.Utf8("out.bin");
    const std::string bytes = Bytes(5000);
    {
        // The inner scope closes the writer before the file is opened for reading, so all 5000
        // bytes are there.
        StreamPtr w = Open(path, SN_STUB_WRITE);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->write(w->handle, bytes.data(), 3000), 3000);
        EXPECT_EQ(w->write(w->handle, bytes.data() + 3000, 2000), 2000);
        EXPECT_EQ(w->tell(w->handle), 5000);
        std::string none;
        EXPECT_EQ(Read(*w, none, 10), 0) << "a write stream reads nothing";
        EXPECT_NE(w->eof(w->handle), 0);
    }
    StreamPtr r = Open(path);
    std::string got;
    EXPECT_EQ(Read(*r, got, 8000), 5000);
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(r->write(r->handle, "x", 1), 0) << "a read stream writes nothing";

    // Opening for writing again starts the file afresh.
    Open(path, SN_STUB_WRITE).reset();
    // The writer above was closed without writing, so an empty file shows that opening alone drops
    // the old content.
    EXPECT_EQ(std::filesystem::file_size(dir.Path("out.bin")), 0u);
}

TEST_F(FileStream, BadArgumentsReadAndWriteNothing)
{
    StreamPtr s = Open(dir.Write("data.bin", "abc"));
    char buffer[4];
    EXPECT_EQ(s->read(s->handle, nullptr, 4), 0);
    EXPECT_EQ(s->read(s->handle, buffer, 0), 0);
    EXPECT_EQ(s->read(s->handle, buffer, -5), 0);
    // The refused reads have not moved the position.
    EXPECT_EQ(s->tell(s->handle), 0);
    StreamPtr w = Open(dir.Utf8("w.bin"), SN_STUB_WRITE);
    EXPECT_EQ(w->write(w->handle, nullptr, 4), 0);
    EXPECT_EQ(w->write(w->handle, "abc", -1), 0);
}

// On Windows these names only survive through the wide file functions: the ANSI code page
// has no Chinese characters.
const char kNonAsciiName[] = "t\xC3\xABst-\xE6\x96\x87\xE4\xBB\xB6.xml";
// Names are spelled as UTF-8 bytes, so they do not depend on the encoding of this source file.
const char kNonAsciiOut[] = "\xC3\xBC\xC3\xB1\xC3\xAF-\xE5\x86\x99.bin";

TEST_F(FileStream, NonAsciiPathsReadAndWrite)
{
    StreamPtr r = Open(dir.Write(kNonAsciiName, "<a/>"));
    ASSERT_NE(r, nullptr);
    std::string got;
    EXPECT_EQ(Read(*r, got, 100), 4);
    EXPECT_EQ(got, "<a/>");

    StreamPtr w = Open(dir.Utf8(kNonAsciiOut), SN_STUB_WRITE);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->write(w->handle, "12345", 5), 5);
    // Closes the file so that its size on disk is final before it is checked.
    w.reset();
    // The file carries exactly the requested name.
    EXPECT_EQ(std::filesystem::file_size(dir.Path(kNonAsciiOut)), 5u);
}

#if defined(_WIN32)
TEST_F(FileStream, InvalidUtf8PathIsRefusedOnWindows)
{
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte, so the path has
    // no valid wide form.
    EXPECT_EQ(Open(dir.Utf8("") + "bad-\xC3\x28.bin", SN_STUB_WRITE), nullptr);
}
#endif

} // namespace
