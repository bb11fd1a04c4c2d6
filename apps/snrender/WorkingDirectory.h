#pragma once

#include <string>

namespace snrender {

// The folder part of a path ("" when it has none), for '/' and, on Windows, '\'.
std::string FolderOf(const std::string& path);

// Makes the folder the working directory for the scope's lifetime (an empty folder changes
// nothing) and goes back to the previous one afterwards.
class WorkingDirectoryScope {
public:
    explicit WorkingDirectoryScope(const std::string& folder);
    ~WorkingDirectoryScope();
    WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
    WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

    // False when the folder could not be entered.
    bool Entered() const { return entered_; }

private:
    std::string previous_;
    bool changed_ = false;
    bool entered_ = true;
};

} // namespace snrender
