#pragma once

#include <cstdint>
#include <string>

// What tells one state of a file from another, for caches of what was read from files.

namespace Sarnic {

struct FileStamp {
    // The absolute path, without "." and ".." steps (on Windows in GetFullPathNameW's form),
    // UTF-8.
    std::string path;
    uint64_t size = 0;
    // The last write, in the system's own units.
    int64_t modified = 0;
    // Device and inode natively; 0 on Windows, where the path stands for the file.
    uint64_t device = 0;
    uint64_t node = 0;

    bool SameVersionAs(const FileStamp& other) const
    {
        return size == other.size && modified == other.modified && device == other.device &&
               node == other.node;
    }
};

// Looks at the file that path names now (relative paths from the working directory).
// False when there is no such regular file.
bool StampFile(const char* path, FileStamp& out);

} // namespace Sarnic
