/*
 * Splits the folder off a path and switches the process's working directory for the length of a
 * scope. The directory is shared by the whole process, so nested scopes have to end in reverse
 * order.
 */
#include "WorkingDirectory.h"

#include <vector>

#if defined(_WIN32)
#include <direct.h>
#define SNRENDER_GETCWD _getcwd
#define SNRENDER_CHDIR _chdir
#else
#include <unistd.h>
#define SNRENDER_GETCWD getcwd
#define SNRENDER_CHDIR chdir
#endif

namespace snrender {

std::string FolderOf(const std::string& path)
{
#if defined(_WIN32)
    const size_t slash = path.find_last_of("/\\");
#else
    const size_t slash = path.find_last_of('/');
#endif
    if (slash == std::string::npos)
        return std::string();
    // "/a.xml" gives "/", not an empty string, which would mean no folder.
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

WorkingDirectoryScope::WorkingDirectoryScope(const std::string& folder)
{
    if (folder.empty())
        return;
    std::vector<char> buffer(4096);
    // The old folder is fetched first; if that fails, nothing is changed.
    if (!SNRENDER_GETCWD(buffer.data(), static_cast<int>(buffer.size())) ||
        SNRENDER_CHDIR(folder.c_str()) != 0) {
        entered_ = false;
        return;
    }
    previous_ = buffer.data();
    changed_ = true;
}

WorkingDirectoryScope::~WorkingDirectoryScope()
{
    if (changed_)
        (void)SNRENDER_CHDIR(previous_.c_str());
}

} // namespace snrender
