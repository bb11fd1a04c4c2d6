#include "OpenPath.h"

#include <sys/stat.h>

namespace IOStub {

std::FILE* OpenPath(const char* utf8Path, OpenMode mode)
{
    // Paths are bytes here, so UTF-8 passes through unchanged.
    std::FILE* file = std::fopen(utf8Path, mode == OpenMode::Read ? "rb" : "wb");
    if (file == nullptr)
        return nullptr;
    // fopen succeeds on a directory here, which would then read as an empty file.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace IOStub
