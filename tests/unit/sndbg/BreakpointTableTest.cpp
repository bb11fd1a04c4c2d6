/*
 * Checks how breakpoints are stored and matched against the places a script reaches. A file name
 * and a line go in through Add or SetForFile, and Matches finds them again with the file
 * comparison that SameFile offers on its own. ParseLocation is tested apart from the table, as the
 * step that turns typed text into a file and a line.
 */
#include "BreakpointTable.h"

#include <gtest/gtest.h>

namespace sndbg {
namespace {

TEST(BreakpointTableTest, FilesMatchAtPathBoundariesWhateverTheSlashesAndCase)
{
    struct Case {
        const char* breakpoint;
        const char* source;
        bool same;
    };
    // One path must be the tail of the other, starting at a separator: "ain.lua" fails because it
    // begins inside a name, and "other/main.lua" fails because neither path ends with the other. A
    // leading "@" or "./" does not count, and an empty breakpoint path matches nothing.
    const Case cases[] = {
        {"main.lua", "scripts/main.lua", true},
        {"scripts/main.lua", "main.lua", true},
        {"C:\\App\\Scripts\\Main.lua", "scripts/main.lua", true},
        {"/home/me/app/scripts/main.lua", "@scripts/main.lua", true},
        {"./main.lua", "main.lua", true},
        {"ain.lua", "scripts/main.lua", false},
        {"other/main.lua", "scripts/main.lua", false},
        {"", "main.lua", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakpointTable::SameFile(c.breakpoint, c.source), c.same)
            << c.breakpoint << " / " << c.source;
}

TEST(BreakpointTableTest, LocationsNeedAFileAndALineFromOne)
{
    struct Case {
        const char* text;
        bool ok;
        const char* file;
        int line;
    };
    // The colon that counts is the last one, so the drive letter in "C:\app\main.lua:3" stays in
    // the file. 99999999999 does not fit a 32-bit int and is refused, not cut down.
    const Case cases[] = {
        {"main.lua:12", true, "main.lua", 12},
        {"C:\\app\\main.lua:3", true, "C:\\app\\main.lua", 3},
        {"main.lua", false, "", 0},
        {"main.lua:0", false, "", 0},
        {"main.lua:-4", false, "", 0},
        {"main.lua:1x", false, "", 0},
        {":5", false, "", 0},
        {"main.lua:99999999999", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string file;
        int line = 0;
        EXPECT_EQ(ParseLocation(c.text, file, line), c.ok) << c.text;
        // After a refusal the outputs are not looked at, so callers must go by the return value.
        if (c.ok) {
            EXPECT_EQ(file, c.file);
            EXPECT_EQ(line, c.line);
        }
    }
}

TEST(BreakpointTableTest, AnEditorReplacesTheBreakpointsOfOneFile)
{
    BreakpointTable table;
    const int kept = table.Add("a.lua", 1);
    EXPECT_EQ(table.Add("a.lua", 1), kept); // the same place keeps its id
    table.SetForFile("/src/b.lua", {3, 4});
    table.SetForFile("/src/b.lua", {5});
    EXPECT_TRUE(table.Matches("a.lua", 1));
    EXPECT_TRUE(table.Matches("b.lua", 5));
    EXPECT_FALSE(table.Matches("b.lua", 3));
    EXPECT_TRUE(table.Remove(kept));
    EXPECT_FALSE(table.Remove(kept));
    EXPECT_FALSE(table.Matches("a.lua", 1));
}

TEST(BreakpointTableTest, LinesCompareAsTheChannelCarriesThem)
{
    BreakpointTable table;
    table.Add("long.lua", 70000);
    // 70000 & 0xFFFF is 4464, so a line beyond 65535 matches by its low 16 bits.
    EXPECT_TRUE(table.Matches("long.lua", 70000 & 0xFFFF));
}

} // namespace
} // namespace sndbg
