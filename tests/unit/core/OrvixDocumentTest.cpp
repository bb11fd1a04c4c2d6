/*
 * Loads files through LoadOrvixDocument and checks both the resulting tree and how the loader
 * drives the parser. Most tests pass a table of forwarding functions that record parser creations,
 * destructions and fed chunks in g_log before calling the real library. The fixture clears that
 * log and collects debug messages before each test, so a test can compare the exact chunk sequence
 * and message text of a load. The last two tests leave the table out and check only the tree.
 */
#include "OrvixTestTree.h"
#include "TempDir.h"
#include "core/OrvixDocument.h"
#include "platform/Platform.h"
#include "snIOStub.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What the loader asked of the parser; the calls forward to the real library.
struct ParserLog
{
    int creates = 0;
    int destroys = 0;
    std::vector<std::pair<int, int>> feeds; // (length, last)
};
// Global because the parser calls are plain functions with no context argument to carry a log. It
// outlives each fixture, so counts add up until it is assigned afresh.
ParserLog g_log;

snOrvixParser* SNORVIX_CALL LoggedCreate()
{
    ++g_log.creates;
    return snCreateOrvixParser();
}

int SNORVIX_CALL LoggedFeed(snOrvixParser* parser, const char* bytes, int length, int last)
{
    // Recorded before forwarding, so a chunk that the parser refuses still appears in the log.
    g_log.feeds.emplace_back(length, last);
    return snParserOrvixBuffer(parser, bytes, length, last);
}

snOrvixTag* SNORVIX_CALL LoggedRoot(snOrvixParser* parser, int detach)
{
    return snGetParserOrvix(parser, detach);
}

void SNORVIX_CALL LoggedDestroy(snOrvixParser* parser)
{
    ++g_log.destroys;
    snDeleteOrvixParser(parser);
}

const Sarnic::OrvixParserCalls kLogged = {&LoggedCreate, &LoggedFeed, &LoggedRoot,
                                          &LoggedDestroy};

class LoadOrvixDocument : public testing::Test
{
protected:
    void SetUp() override
    {
        g_log = ParserLog();
        // The lambda captures nothing; it reaches the vector through the context pointer.
        Sarnic::Platform::SetDebugSink(
            [](void* context, const char* text) {
                static_cast<std::vector<std::string>*>(context)->push_back(text);
            },
            &messages);
    }
    // The sink holds a pointer to messages, so it is removed here, before the fixture's members
    // are destroyed.
    void TearDown() override { Sarnic::Platform::SetDebugSink(nullptr, nullptr); }

    TagPtr Load(const std::string& path)
    {
        return TagPtr(Sarnic::LoadOrvixDocument(path.c_str(), kLogged));
    }

    SnTest::TempDir dir;
    std::vector<std::string> messages;
};

// A well-formed document of exactly `size` bytes (at least 28).
std::string DocumentOfSize(size_t size)
{
    const std::string head = "<Application>";
    const std::string tail = "</Application>";
    // The tags take 13 + 14 = 27 bytes, so 2500 gives 2473 letters. A size below 27 would wrap the
    // unsigned subtraction to a huge count and make the string constructor throw.
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

struct ChunkCase
{
    size_t size;
    std::vector<std::pair<int, int>> feeds;
};

class ChunkSequence : public LoadOrvixDocument, public testing::WithParamInterface<ChunkCase> {};

TEST_P(ChunkSequence, FeedsWholeChunksAndMarksOnlyTheLastFinal)
{
    const std::string text = DocumentOfSize(GetParam().size);
    ASSERT_EQ(text.size(), GetParam().size);
    TagPtr root = Load(dir.Write("doc.xml", text));
    EXPECT_EQ(g_log.feeds, GetParam().feeds);
    // Skips the 13-byte opening tag and drops 27 bytes of tags in all, leaving the letters. Text
    // split over several chunks must come back as one piece.
    EXPECT_EQ(Describe(root.get()), "Application\"" + text.substr(13, text.size() - 27) + "\"");
    EXPECT_EQ(g_log.creates, 1);
    EXPECT_EQ(g_log.destroys, 1);
    EXPECT_TRUE(messages.empty());
}

// An exact multiple of 1024 ends with a full chunk marked last, not with an extra empty feed; 1025
// leaves a final chunk of one byte.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ChunkSequence,
    testing::Values(ChunkCase{2500, {{1024, 0}, {1024, 0}, {452, 1}}},
                    ChunkCase{1024, {{1024, 1}}}, ChunkCase{1025, {{1024, 0}, {1, 1}}},
                    ChunkCase{2048, {{1024, 0}, {1024, 1}}}, ChunkCase{28, {{28, 1}}}));

// Unlike a missing file, an empty one opens, so a parser is created and must be destroyed even
// though it is fed nothing.
TEST_F(LoadOrvixDocument, EmptyFileFeedsNothingAndGivesNull)
{
    const std::string path = dir.Write("empty.xml", "");
    EXPECT_EQ(Load(path), nullptr);
    EXPECT_TRUE(g_log.feeds.empty());
    EXPECT_EQ(g_log.creates, 1);
    EXPECT_EQ(g_log.destroys, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LoadOrvixDocument, MissingFileGivesNullWithoutAParser)
{
    const std::string path = dir.Utf8("missing.xml");
    EXPECT_EQ(Load(path), nullptr);
    EXPECT_EQ(g_log.creates, 0);
    EXPECT_TRUE(messages.empty());
    // A null path gives the same result as a missing file: null, and still no parser.
    EXPECT_EQ(Sarnic::LoadOrvixDocument(nullptr, kLogged), nullptr);
    EXPECT_EQ(g_log.creates, 0);
}

TEST_F(LoadOrvixDocument, MalformedFileGivesNullAndSaysWhere)
{
    const std::string path = std::string(SN_FIXTURES_DIR) + "/malformed/markup-mismatched.xml";
    EXPECT_EQ(Load(path), nullptr);
    EXPECT_EQ(g_log.destroys, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"[LoadOrvixDocument]:'" + path +
                                                 "' is not valid markup: line 2, column 11: "
                                                 "mismatched tag"});
}

TEST_F(LoadOrvixDocument, ReadingStopsAtTheFirstChunkTheParserRefuses)
{
    // The third '<' is at column 15, where the error is reported. The text has 3028 bytes, so
    // reading on would have added feeds of 1024 and 980.
    const std::string text = "<Application><</Application>" + std::string(3000, ' ');
    EXPECT_EQ(Load(dir.Write("early.xml", text)), nullptr);
    EXPECT_EQ(g_log.feeds, (std::vector<std::pair<int, int>>{{1024, 0}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("' is not valid markup: line 1, column 15: "), std::string::npos)
        << messages[0];
}

// An endless stream of zero bytes is refused at its first chunk instead of read for ever.
TEST_F(LoadOrvixDocument, EndlessStreamEndsAtTheFirstChunk)
{
#if defined(_WIN32)
    const std::string path = "Z:\\dev\\zero"; // Wine's view of the Unix device
#else
    const std::string path = "/dev/zero";
#endif
    // Opens the device once to learn whether it exists, and closes it again before the load.
    if (snIOStream* probe = snCreateStub(path.c_str(), SN_STUB_READ))
        snDeleteStub(probe);
    else
        GTEST_SKIP() << "no " << path << " on this system";
    EXPECT_EQ(Load(path), nullptr);
    EXPECT_EQ(g_log.feeds.size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match only there, so this is a prefix test; column
    // and reason stay open.
    EXPECT_EQ(messages[0].rfind("[LoadOrvixDocument]:'" + path + "' is not valid markup: line 1", 0),
              0u)
        << messages[0];
}

// Larger documents are refused unread: their trees would fill a 32-bit process.
TEST_F(LoadOrvixDocument, DocumentBeyondTheSizeLimitIsRefusedWithAMessage)
{
    constexpr size_t kLimit = 32u << 20;
    const std::string path = dir.Write("large.xml", DocumentOfSize(kLimit + 1));
    EXPECT_EQ(Load(path), nullptr);
    // All 32768 chunks up to the limit reach the parser; the one byte beyond it brings the
    // refusal.
    EXPECT_EQ(g_log.feeds.size(), kLimit / 1024);
    EXPECT_EQ(g_log.destroys, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"[LoadOrvixDocument]:'" + path +
                                                 "' is larger than 33554432 bytes: not read"});
    // Starts the counts again for the second load; messages still holds the first load's refusal.
    g_log = ParserLog();
    EXPECT_NE(Load(dir.Write("limit.xml", DocumentOfSize(kLimit))), nullptr);
    EXPECT_EQ(g_log.feeds.size(), kLimit / 1024);
    // A document of exactly the limit is accepted, and its last full chunk carries the final mark.
    EXPECT_EQ(g_log.feeds.back(), (std::pair<int, int>{1024, 1}));
}

TEST_F(LoadOrvixDocument, LoadsAnApplicationThroughTheLibrary)
{
    const std::string path = std::string(SN_FIXTURES_DIR) + "/orvix/application.xml";
    TagPtr root(Sarnic::LoadOrvixDocument(path.c_str()));
    EXPECT_EQ(Describe(root.get()),
              "Application[name=gallery]{Resource{"
              "Font[name=app.default file=fonts/DejaVuSans.ttf size=13] "
              "Template[name=card]{View[size=120,80 margin=4,4,4,4]{"
              "Text[name=title fontcolor=FF202020]\"Caf\xC3\xA9 & more\"}}} "
              "Script\"\nfunction Start()\n  if 1 < 2 then print(\"start\") end\nend\n\" "
              "Event[OnStartup=Start]}");
}

TEST_F(LoadOrvixDocument, NonAsciiPath)
{
    // The name is tëst-文件.xml, written as UTF-8 bytes so that it does not depend on the encoding
    // of the source.
    const std::string path = dir.Write("t\xC3\xABst-\xE6\x96\x87\xE4\xBB\xB6.xml",
                                       "<View name=\"\xE6\x96\x87\"/>");
    TagPtr root(Sarnic::LoadOrvixDocument(path.c_str()));
    EXPECT_EQ(Describe(root.get()), "View[name=\xE6\x96\x87]");
}

} // namespace
