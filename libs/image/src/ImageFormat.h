// What kind of file a byte sequence is, from its first bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace snimage {

// An snImageFormat value; SN_IMAGE_FORMAT_UNKNOWN for anything we do not decode.
uint32_t DetectFormat(const unsigned char* data, size_t length);

// Bits per pixel of a BMP file's header, or 0 when the header is cut short.
int BmpBitsPerPixel(const unsigned char* data, size_t length);

// False when a BMP file is shorter than its header says its pixels are, or names a
// compression other than none or bit fields; such a file would otherwise decode into a
// large picture of made-up pixels.
bool BmpPixelsPresent(const unsigned char* data, size_t length);

} // namespace snimage
