/*
 * Implements the snIOStream callbacks over a byte vector. The constructor stores the object itself
 * as the handle, and each callback that needs state casts it back; Read and Seek move the shared
 * position that Tell and Eof report.
 */
#include "MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

MemoryStream::MemoryStream(std::vector<unsigned char> bytes, int chunk)
    : bytes_(std::move(bytes)), chunk_(chunk), stream_{Read, Write, Tell, Seek, Eof, this}
{
}

int SNIOSTUB_CALL MemoryStream::Read(void* handle, void* buffer, int size)
{
    auto* self = static_cast<MemoryStream*>(handle);
    if (self->broken_)
        return -1;
    // The smallest of request, chunk and remainder wins: with chunk 7 and 10 bytes left, reads of
    // 1024 give 7, 3, then 0. A negative size counts as 0.
    size_t count = std::min({size_t(std::max(size, 0)), size_t(self->chunk_),
                             self->bytes_.size() - self->position_});
    if (count > 0)
        std::memcpy(buffer, self->bytes_.data() + self->position_, count);
    self->position_ += count;
    return int(count);
}

int SNIOSTUB_CALL MemoryStream::Write(void*, const void*, int) { return 0; }

int SNIOSTUB_CALL MemoryStream::Tell(void* handle)
{
    return int(static_cast<MemoryStream*>(handle)->position_);
}

int SNIOSTUB_CALL MemoryStream::Seek(void* handle, int offset, int origin)
{
    auto* self = static_cast<MemoryStream*>(handle);
    long base = origin == 0 ? 0 : origin == 1 ? long(self->position_) : long(self->bytes_.size());
    long target = base + offset;
    // Rejected before position_ is touched, so a failed seek does not move.
    if (origin < 0 || origin > 2 || target < 0)
        return -1;
    // Stopping at the end keeps the remainder in Read from wrapping below zero.
    self->position_ = std::min(size_t(target), self->bytes_.size());
    return 0;
}

int SNIOSTUB_CALL MemoryStream::Eof(void* handle)
{
    auto* self = static_cast<MemoryStream*>(handle);
    return self->position_ >= self->bytes_.size() ? 1 : 0;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>());
}
