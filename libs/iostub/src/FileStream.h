// A C stdio file behind the stream's function table.
#pragma once

#include "OpenPath.h"
#include "snIOStub.h"

#include <cstdio>
#include <type_traits>

namespace IOStub {

// What the caller sees comes first, so the stream pointer leads back to the whole record.
struct FileStream
{
    snIOStream stream;
    std::FILE* file;
    OpenMode mode;
};
static_assert(std::is_standard_layout_v<FileStream>, "the stream must stay the first member");

// Takes ownership of `file`; null (and the file closed) when out of memory.
snIOStream* CreateFileStream(std::FILE* file, OpenMode mode);

// Closes the file and frees the stream.
void DestroyFileStream(snIOStream* stream);

}  // namespace IOStub
