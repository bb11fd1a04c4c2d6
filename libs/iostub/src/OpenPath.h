// Opening a UTF-8 path with C stdio, the one part that differs between systems.
#pragma once

#include <cstdio>

namespace IOStub {

enum class OpenMode { Read, Write };

// The opened file in binary mode, or null when the path cannot be opened as a regular file.
std::FILE* OpenPath(const char* utf8Path, OpenMode mode);

}  // namespace IOStub
