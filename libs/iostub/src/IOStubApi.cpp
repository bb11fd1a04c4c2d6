// The C interface: no exception ever leaves it.
#include "FileStream.h"

#include <new>

extern "C" {

SNIOSTUB_API snIOStream* SNIOSTUB_CALL snCreateStub(const char* path, int mode)
{
    // Checked before opening, so an unknown mode cannot create or truncate a file.
    if (path == nullptr || (mode != SN_STUB_READ && mode != SN_STUB_WRITE))
        return nullptr;
    IOStub::OpenMode openMode = mode == SN_STUB_READ ? IOStub::OpenMode::Read
                                                     : IOStub::OpenMode::Write;
    try {
        std::FILE* file = IOStub::OpenPath(path, openMode);
        // CreateFileStream owns the file from here and closes it itself when it fails.
        return file != nullptr ? IOStub::CreateFileStream(file, openMode) : nullptr;
    } catch (const std::bad_alloc&) {
        // Running out of memory gives the same null as a failed open, as C callers cannot catch
        // exceptions.
        return nullptr;
    }
}

SNIOSTUB_API void SNIOSTUB_CALL snDeleteStub(snIOStream* stream)
{
    if (stream != nullptr)
        IOStub::DestroyFileStream(stream);
}

}  // extern "C"
