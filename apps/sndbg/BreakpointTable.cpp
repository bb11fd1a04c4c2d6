/*
 * Keeps a list of file and line pairs under one mutex and answers whether a reported source line
 * is among them. Two comparisons of paths are in use: adding and replacing need equal normalized
 * paths, while Matches also accepts a path that is the tail of the other. The public calls take
 * the lock themselves and AddLocked expects it to be held, because std::mutex cannot be locked
 * twice by one thread.
 */
#include "BreakpointTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sndbg {

namespace {

// Lua's "@.\Scripts\Main.lua" becomes "scripts/main.lua". The slashes are turned before "./" is
// stripped, so ".\" goes too.
std::string Normalized(const std::string& path)
{
    std::string text = path;
    if (!text.empty() && text[0] == '@') // Lua's mark of a file chunk
        text.erase(0, 1);
    for (char& c : text)
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (text.compare(0, 2, "./") == 0)
        text.erase(0, 2);
    return text;
}

// "app/main.lua" ends with "main.lua" after a slash and matches; "domain.lua" does not, as the
// character before the tail is "o".
bool EndsAtBoundary(const std::string& longer, const std::string& shorter)
{
    if (shorter.empty() || shorter.size() > longer.size())
        return false;
    const size_t start = longer.size() - shorter.size();
    return longer.compare(start, shorter.size(), shorter) == 0 &&
           (start == 0 || longer[start - 1] == '/');
}

} // namespace

bool BreakpointTable::SameFile(const std::string& a, const std::string& b)
{
    const std::string x = Normalized(a);
    const std::string y = Normalized(b);
    return EndsAtBoundary(x, y) || EndsAtBoundary(y, x);
}

int BreakpointTable::Add(const std::string& file, int line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return AddLocked(file, line);
}

// The caller holds mutex_. Ids only count up, so the id of a removed breakpoint is not given out
// again.
int BreakpointTable::AddLocked(const std::string& file, int line)
{
    for (const Breakpoint& breakpoint : breakpoints_)
        if (breakpoint.line == line && Normalized(breakpoint.file) == Normalized(file))
            return breakpoint.id;
    breakpoints_.push_back(Breakpoint{nextId_, file, line});
    return nextId_++;
}

bool BreakpointTable::Remove(int id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto at = std::find_if(breakpoints_.begin(), breakpoints_.end(),
                                 [id](const Breakpoint& b) { return b.id == id; });
    if (at == breakpoints_.end())
        return false;
    breakpoints_.erase(at);
    return true;
}

void BreakpointTable::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    breakpoints_.clear();
}

// Erasing and adding happen under one lock, so Matches never sees the file half replaced. The
// result has one id per line in the same order, and a line given twice yields the same id twice.
std::vector<int> BreakpointTable::SetForFile(const std::string& file, const std::vector<int>& lines)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = Normalized(file);
    breakpoints_.erase(std::remove_if(breakpoints_.begin(), breakpoints_.end(),
                                      [&key](const Breakpoint& b) { return Normalized(b.file) == key; }),
                       breakpoints_.end());
    std::vector<int> ids;
    for (int line : lines)
        ids.push_back(AddLocked(file, line));
    return ids;
}

std::vector<BreakpointTable::Breakpoint> BreakpointTable::List() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return breakpoints_;
}

bool BreakpointTable::Matches(const std::string& source, int line) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(breakpoints_.begin(), breakpoints_.end(), [&](const Breakpoint& b) {
        // The channel carries the low 16 bits of a line.
        return (b.line & 0xFFFF) == line && SameFile(b.file, source);
    });
}

bool ParseLocation(const std::string& text, std::string& file, int& line)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
        return false;
    const std::string digits = text.substr(colon + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
        digits.size() > 6)
        return false;
    line = std::atoi(digits.c_str());
    file = text.substr(0, colon);
    return line > 0;
}

} // namespace sndbg
