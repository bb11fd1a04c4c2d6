#include "core/FileStamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace Sarnic {

namespace {

// The path from the working directory, with "." and empty steps dropped and ".." steps
// taken back: one spelling for every way of writing the same place (symbolic links aside,
// which the device and inode of the stamp tell apart anyway).
bool AbsolutePath(const char* path, std::string& out)
{
    std::string whole;
    if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd))
            return false;
        whole = cwd;
        whole += '/';
    }
    whole += path;
    std::vector<std::string> steps;
    size_t start = 0;
    while (start <= whole.size()) {
        size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        const std::string step = whole.substr(start, end - start);
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = end + 1;
    }
    out.clear();
    for (const std::string& step : steps)
        out += '/' + step;
    if (out.empty())
        out = "/";
    return true;
}

} // namespace

bool StampFile(const char* path, FileStamp& out)
{
    struct stat facts {};
    if (!path || !*path || stat(path, &facts) != 0 || !S_ISREG(facts.st_mode))
        return false;
    if (!AbsolutePath(path, out.path))
        return false;
    out.size = uint64_t(facts.st_size);
    out.modified = int64_t(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec;
    out.device = uint64_t(facts.st_dev);
    out.node = uint64_t(facts.st_ino);
    return true;
}

} // namespace Sarnic
