#include "FileStream.h"

#include <climits>
#include <new>

namespace IOStub {

namespace {

FileStream* Self(void* handle)
{
    return static_cast<FileStream*>(handle);
}

bool CanRead(const FileStream* self)
{
    return self != nullptr && self->mode == OpenMode::Read;
}

bool CanWrite(const FileStream* self)
{
    return self != nullptr && self->mode == OpenMode::Write;
}

int SNIOSTUB_CALL Read(void* handle, void* buffer, int size)
{
    FileStream* self = Self(handle);
    if (!CanRead(self) || buffer == nullptr || size <= 0)
        return 0;
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(size), self->file));
}

int SNIOSTUB_CALL Write(void* handle, const void* data, int size)
{
    FileStream* self = Self(handle);
    if (!CanWrite(self) || data == nullptr || size <= 0)
        return 0;
    return static_cast<int>(std::fwrite(data, 1, static_cast<size_t>(size), self->file));
}

int SNIOSTUB_CALL Tell(void* handle)
{
    FileStream* self = Self(handle);
    if (self == nullptr)
        return -1;
    long position = std::ftell(self->file);
    return position >= 0 && position <= INT_MAX ? static_cast<int>(position) : -1;
}

int SNIOSTUB_CALL Seek(void* handle, int offset, int origin)
{
    FileStream* self = Self(handle);
    if (self == nullptr)
        return -1;
    int whence;
    switch (origin) {
    case SN_STUB_SEEK_SET: whence = SEEK_SET; break;
    case SN_STUB_SEEK_CUR: whence = SEEK_CUR; break;
    case SN_STUB_SEEK_END: whence = SEEK_END; break;
    default: return -1;
    }
    return std::fseek(self->file, offset, whence) == 0 ? 0 : -1;
}

int SNIOSTUB_CALL Eof(void* handle)
{
    FileStream* self = Self(handle);
    if (!CanRead(self))
        return 1;
    // feof() only turns true after a read has run into the end; readers that loop "while not
    // at the end" need to know before, so look at the next byte and put it back. A read error
    // also ends the data, so such a loop cannot spin.
    int next = std::getc(self->file);
    if (next == EOF)
        return 1;
    std::ungetc(next, self->file);
    return 0;
}

}  // namespace

snIOStream* CreateFileStream(std::FILE* file, OpenMode mode)
{
    auto* self = new (std::nothrow) FileStream{{&Read, &Write, &Tell, &Seek, &Eof, nullptr},
                                               file, mode};
    if (self == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    self->stream.handle = self;
    return &self->stream;
}

void DestroyFileStream(snIOStream* stream)
{
    auto* self = reinterpret_cast<FileStream*>(stream);
    std::fclose(self->file);
    delete self;
}

}  // namespace IOStub
