// An snIOStream over bytes in memory that hands out at most `chunk` bytes per read, so
// tests can feed a decoder the way a slow or packed stream would.
#pragma once

#include <string>
#include <vector>

#include "snIOStub.h"

class MemoryStream {
public:
    explicit MemoryStream(std::vector<unsigned char> bytes, int chunk = 1 << 30);
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    snIOStream* Stream() { return &stream_; }
    // Makes every read fail (answer -1).
    void Break() { broken_ = true; }

private:
    static int SNIOSTUB_CALL Read(void* handle, void* buffer, int size);
    static int SNIOSTUB_CALL Write(void* handle, const void* data, int size);
    static int SNIOSTUB_CALL Tell(void* handle);
    static int SNIOSTUB_CALL Seek(void* handle, int offset, int origin);
    static int SNIOSTUB_CALL Eof(void* handle);

    std::vector<unsigned char> bytes_;
    size_t position_ = 0;
    int chunk_;
    bool broken_ = false;
    snIOStream stream_;
};

// The bytes of a file, empty when it cannot be read.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
