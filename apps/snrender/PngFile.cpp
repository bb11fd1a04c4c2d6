/*
 * Moves pictures between RgbaImage and PNG files: the stream library carries the bytes and the stb
 * codecs convert them in memory. A whole file is held in memory in both directions.
 */
#include "PngFile.h"

#include <climits>

#include "StbCodecs.h"
#include "snIOStub.h"

namespace snrender {

namespace {

// The stream holds at most 2 GB, so its length fits the stream library's int.
bool ReadAll(const char* path, std::vector<uint8_t>& bytes)
{
    snIOStream* stream = snCreateStub(path, SN_STUB_READ);
    if (!stream)
        return false;
    uint8_t buffer[4096];
    int count;
    while ((count = stream->read(stream->handle, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + count);
    snDeleteStub(stream);
    return bytes.size() < INT_MAX;
}

} // namespace

bool WritePng(const char* path, const RgbaImage& image)
{
    // The pixels must hold width * height * 4 bytes, as the encoder gets only a pointer and the
    // two sides.
    if (image.width < 1 || image.height < 1)
        return false;
    const std::vector<uint8_t> file = EncodePng(image.pixels.data(), image.width, image.height);
    if (file.empty())
        return false;
    // Opened only after encoding succeeded, so a picture that cannot be encoded leaves an existing
    // file alone.
    snIOStream* stream = snCreateStub(path, SN_STUB_WRITE);
    if (!stream)
        return false;
    const int size = static_cast<int>(file.size());
    const bool written = stream->write(stream->handle, file.data(), size) == size;
    snDeleteStub(stream);
    return written;
}

bool ReadPng(const char* path, RgbaImage& image)
{
    std::vector<uint8_t> bytes;
    if (!ReadAll(path, bytes) || bytes.empty())
        return false;
    int width = 0, height = 0;
    image.pixels = DecodePng(bytes.data(), static_cast<int>(bytes.size()), width, height);
    // A failed decode leaves an empty 0 x 0 image, whatever sizes the decoder reported.
    image.width = image.pixels.empty() ? 0 : width;
    image.height = image.pixels.empty() ? 0 : height;
    return !image.pixels.empty();
}

} // namespace snrender
