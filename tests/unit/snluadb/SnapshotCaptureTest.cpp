/*
 * Captures the variables of running Lua scripts and checks what the snapshot records of them. A
 * script calls snap at the point of interest; the C function behind it clears the fixture's
 * snapshot and table list, captures, and returns to the script. The test reads the fixture after
 * Run, when the script is already over. The later tests push against the limits on frames,
 * records, tables and depth, and the last one sends a snapshot through the writer and the reader.
 */
#include "snluadb/SnapshotCapture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LuaStateForTest.h"
#include "snluadb/SnapshotReader.h"
#include "snluadb/SnapshotWriter.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace SnLuaDb {
namespace {

using Testing::Find;

// Counts the tables that are recorded with their entries. A table marked kAlreadyWritten adds
// nothing and is not entered, so the recursion ends even when the Lua tables refer to themselves.
size_t CountWrittenInFull(const VariableList& list)
{
    size_t count = 0;
    for (const VariableRecord& record : list.records)
        if (record.type == kTable && record.entries.count != kAlreadyWritten)
            count += 1 + CountWrittenInFull(record.entries);
    return count;
}

size_t CountWrittenInFull(const Snapshot& snapshot)
{
    size_t count = CountWrittenInFull(snapshot.globals);
    for (const FrameRecord& frame : snapshot.frames)
        count += CountWrittenInFull(frame.locals) + CountWrittenInFull(frame.upvalues) +
                 CountWrittenInFull(frame.environment);
    return count;
}

// Scripts call snap() where the capture is to happen; the test reads what it captured.
class SnapshotCaptureTest : public ::testing::Test {
protected:
    SnapshotCaptureTest()
    {
        // The fixture travels as an upvalue, through which the static Snap finds it.
        lua_pushlightuserdata(lua_.get(), this);
        lua_pushcclosure(lua_.get(), &SnapshotCaptureTest::Snap, 1);
        lua_setglobal(lua_.get(), "snap");
    }

    // ASSERT_EQ returns from this method alone, so a test goes on after a script error, with the
    // failure recorded.
    void Run(const std::string& text) { ASSERT_EQ(lua_.Run(text), ""); }

    const FrameRecord& Frame(size_t index) const { return snapshot_.frames.at(index); }
    const VariableRecord& Local(const char* name, size_t frame = 0) const
    {
        const VariableRecord* record = Find(Frame(frame).locals, name);
        // Throws because it returns a reference and has none to give; the test framework reports
        // the exception as a failure of that test.
        if (!record)
            throw std::runtime_error(std::string("no local ") + name);
        return *record;
    }

    Testing::LuaStateForTest lua_;
    // Kept in the fixture, not in Snap, so that a test can ask for its size after the capture.
    TablesWritten tables_;
    Snapshot snapshot_;
    int topBefore_ = 0;
    int topAfter_ = 0;

private:
    static int Snap(lua_State* state)
    {
        auto* self = static_cast<SnapshotCaptureTest*>(lua_touserdata(state, lua_upvalueindex(1)));
        self->snapshot_ = Snapshot();
        // Tables left over from an earlier capture would be taken as written, and their entries
        // would be missing from the new snapshot.
        self->tables_.Clear();
        self->topBefore_ = lua_gettop(state);
        SnapshotCapture::Capture(state, self->tables_, self->snapshot_);
        // The two tops must agree: the capture works on the stack of the running script.
        self->topAfter_ = lua_gettop(state);
        return 0;
    }
};

TEST_F(SnapshotCaptureTest, RecordsEachTypeAsTheWireCarriesIt)
{
    Run("local n, b, s, f, t, none = 3.5, true, 'abc', print, {}, nil\n"
        "local co = coroutine.create(function() end)\n"
        "snap()\n");
    EXPECT_EQ(Frame(0).source, "case.lua");
    EXPECT_EQ(Frame(0).line, 3);
    EXPECT_EQ(Frame(0).name, ""); // the main chunk has no name
    EXPECT_EQ(Local("n").type, kNumber);
    EXPECT_EQ(Local("n").number, 3.5);
    EXPECT_TRUE(Local("b").boolean);
    // String values carry their quotes in the record, which tells them from other text.
    EXPECT_EQ(Local("s").text, "\"abc\"");
    EXPECT_EQ(Local("f").type, kFunction);
    EXPECT_NE(Local("f").identity, 0u);
    EXPECT_EQ(Local("t").type, kTable);
    EXPECT_EQ(Local("t").entries.count, 0);
    // A local that holds nil still has a record, unlike a table field, which does not exist when
    // nil.
    EXPECT_EQ(Local("none").type, kNil);
    EXPECT_EQ(Local("co").type, kThread);
    EXPECT_EQ(topBefore_, topAfter_);
}

TEST_F(SnapshotCaptureTest, StringsEndAtTheirZeroAndShowInTheAnsiCodePage)
{
    // The first string is cut at its 0. The bytes 239, 187, 191 at the start of the second are the
    // UTF-8 byte order mark, which is dropped. The third holds its last letter as the UTF-8 bytes
    // 195, 169.
    Run("local cut, marked, cafe = 'ab\\0cd', '\\239\\187\\191text', 'caf\\195\\169'\nsnap()\n");
    EXPECT_EQ(Local("cut").text, "\"ab\"");
    EXPECT_EQ(Local("marked").text, "\"text\"");
#if defined(_WIN32)
    char ansi[8] = {};
    // Given a length of 4, the call writes no terminator, so the zeroed array and the byte held
    // back supply it.
    WideCharToMultiByte(CP_ACP, 0, L"caf\u00e9", 4, ansi, sizeof ansi - 1, nullptr, nullptr);
    EXPECT_EQ(Local("cafe").text, "\"" + std::string(ansi) + "\"");
#else
    EXPECT_EQ(Local("cafe").text, "\"caf\xC3\xA9\""); // the system's multibyte text is UTF-8
#endif
}

TEST_F(SnapshotCaptureTest, TableEntriesAreNamedByTheirKeys)
{
    Run("local t = {}\n"
        "t[3.7], t[-2.5], t[-0.5], t.k, t[true], t[{}] = 1, 2, 3, 4, 5, 6\n"
        "snap()\n");
    const VariableList& entries = Local("t").entries;
    EXPECT_EQ(entries.count, 6);
    // Number keys lose their fraction toward zero: 3.7 becomes 3, -2.5 becomes -2, and -0.5
    // becomes 0 without a sign. String keys keep their quotes, so the string "3" and the number 3
    // stay apart. Keys of other types appear under the type's name.
    for (const char* name : {"3", "-2", "0", "\"k\"", "boolean", "table"})
        EXPECT_NE(Find(entries, name), nullptr) << name;
}

TEST_F(SnapshotCaptureTest, EachTableIsWrittenInFullOnce)
{
    Run("local t = {}\nt.self = t\nshared = t\nsnap()\n");
    const VariableRecord& local = Local("t");
    const VariableRecord* inner = Find(local.entries, "\"self\"");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->identity, local.identity);
    // The local has its entries and the global of the same table does not, so the frames are
    // captured before the globals. The identity is what links a marked record to the full one.
    EXPECT_EQ(inner->entries.count, kAlreadyWritten);
    const VariableRecord* global = Find(snapshot_.globals, "shared");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->identity, local.identity);
    EXPECT_EQ(global->entries.count, kAlreadyWritten);
}

TEST_F(SnapshotCaptureTest, FramesShowTheirOwnVariablesAcrossAFunctionCall)
{
    Run("local up = 'u'\n"
        "local function inner(a) snap() return up end\n"
        "local function outer() local mine = 1; pcall(inner, 2) end\n"
        "local env = setmetatable({inEnv = true}, {__index = _G})\n"
        "setfenv(outer, env)\n"
        "outer()\n");
    ASSERT_EQ(snapshot_.frames.size(), 3u); // inner, outer, main chunk; pcall is left out
    EXPECT_EQ(Frame(0).name, ""); // called from a C function: no name known
    EXPECT_EQ(Frame(1).name, "outer");
    EXPECT_EQ(Local("a", 0).number, 2);
    EXPECT_NE(Find(Frame(0).upvalues, "up"), nullptr);
    EXPECT_EQ(Frame(1).line, 3);
    EXPECT_EQ(Local("mine", 1).number, 1);
    EXPECT_NE(Find(Frame(1).environment, "inEnv"), nullptr);
    EXPECT_EQ(Find(Frame(1).environment, "print"), nullptr); // its own table, not _G
}

TEST_F(SnapshotCaptureTest, CapsFramesAndTableRecords)
{
    // The "+ 0" keeps the recursion from being a tail call, which would reuse one frame. deep(300)
    // down to deep(0) makes 301 frames, and the main chunk one more.
    Run("local function deep(n)\n"
        "  if n > 0 then return deep(n - 1) + 0 end\n"
        "  local big = {}\n"
        "  for i = 1, 1500 do big[i] = i end\n"
        "  snap()\n"
        "  return 0\n"
        "end\n"
        "deep(300)\n");
    EXPECT_EQ(snapshot_.frames.size(), static_cast<size_t>(SnapshotCapture::kMaxFrames));
    const VariableRecord* big = &Local("big");
    // count gives the true number of entries, while records stops at 1024, so the two differ for a
    // big table.
    EXPECT_EQ(big->entries.count, 1500);
    EXPECT_EQ(big->entries.records.size(), 1024u);
}

TEST_F(SnapshotCaptureTest, MoreTablesThanTheListHoldsAreWrittenAsWrittenAlready)
{
    // 70 rows of 1024 tables are 71680, besides the rows themselves, which is more than the list
    // can hold. 1024 is also the number of records kept per table, so no inner table is lost to
    // that cap.
    Run("local many = {}\n"
        "for i = 1, 70 do local row = {} many[i] = row for j = 1, 1024 do row[j] = {} end end\n"
        "snap()\n");
    EXPECT_EQ(tables_.Size(), TablesWritten::kCapacity);
    EXPECT_EQ(Local("many").entries.records.back().entries.count, kAlreadyWritten);
    // A table is written in full only if the list has room to remember it, so both numbers agree.
    EXPECT_EQ(CountWrittenInFull(snapshot_), TablesWritten::kCapacity);
}

TEST_F(SnapshotCaptureTest, DeepNestingEndsAtTheDepthLimit)
{
    Run("local chain = {}\nlocal at = chain\n"
        "for i = 1, 5000 do at.next = {} at = at.next end\nsnap()\n");
    const VariableRecord* at = &Local("chain");
    int depth = 0;
    // Each link has the single entry "next", so the walk goes down one level per step and stops at
    // the marked record.
    while (at->entries.count == 1) {
        at = &at->entries.records.at(0);
        ++depth;
    }
    EXPECT_EQ(depth, SnapshotCapture::kMaxTableDepth);
    EXPECT_EQ(at->entries.count, kAlreadyWritten);
}

TEST_F(SnapshotCaptureTest, LongStringsFitTheComputedBlock)
{
    Run("local long = string.rep('x', 70000)\nsnap()\n");
    // Size has to be known before the block is made, and Write returns the bytes it used, which is
    // the length the reader is given.
    std::vector<uint8_t> block(SnapshotWriter::Size(snapshot_));
    const size_t written = SnapshotWriter::Write(snapshot_, block.data(), block.size());
    ASSERT_GT(written, 70000u);
    Snapshot read;
    ASSERT_TRUE(SnapshotReader::Read(block.data(), written, read));
    const VariableRecord* long_ = Find(read.frames.at(0).locals, "long");
    ASSERT_NE(long_, nullptr);
    // 70000 characters and two quotes; a 16-bit length could not hold this.
    EXPECT_EQ(long_->text.size(), 70002u);
}

} // namespace
} // namespace SnLuaDb
