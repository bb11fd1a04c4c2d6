#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace sndbg {

// The breakpoints, by file and line. The agent names a source by its chunk name (the path
// the application used, with slashes); a breakpoint's file matches when one of the two
// paths ends with the other at a path boundary, ignoring case and the kind of slash, so
// "main.lua", "scripts/main.lua" and "C:\app\scripts\main.lua" all match
// "scripts/main.lua". Safe to use from the thread that answers the agent's questions.
class BreakpointTable {
public:
    struct Breakpoint {
        int id;
        std::string file;
        int line;
    };

    // The new breakpoint's id (an existing one's for the same file and line).
    int Add(const std::string& file, int line);
    bool Remove(int id);
    void Clear();
    // Replaces the breakpoints of one file (as an editor sets them), answering their ids.
    std::vector<int> SetForFile(const std::string& file, const std::vector<int>& lines);
    std::vector<Breakpoint> List() const;

    bool Matches(const std::string& source, int line) const;

    static bool SameFile(const std::string& a, const std::string& b);

private:
    int AddLocked(const std::string& file, int line);

    mutable std::mutex mutex_;
    std::vector<Breakpoint> breakpoints_;
    int nextId_ = 1;
};

// "FILE:LINE" split at its last colon (a drive letter keeps its own); false when the line
// is not a positive number.
bool ParseLocation(const std::string& text, std::string& file, int& line);

} // namespace sndbg
