/*
 * Tells file kinds apart by their leading bytes and reads the few BMP header fields the decoders
 * need. A BMP is recognised by two bytes alone, so BmpPixelsPresent compares what the header
 * promises with the bytes at hand. It builds on BmpBitsPerPixel, whose nonzero answer also proves
 * that the first header fields can be read.
 */
#include "ImageFormat.h"

#include <cstring>

#include "snImage.h"

namespace snimage {

namespace {

// The length is tested first, so memcmp never reads past the end of a short file.
bool StartsWith(const unsigned char* data, size_t length, const char* magic, size_t size)
{
    return length >= size && std::memcmp(data, magic, size) == 0;
}

unsigned ReadLe16(const unsigned char* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

uint32_t ReadLe32(const unsigned char* p)
{
    // Each byte is widened before its shift, so a top byte of 128 or more does not run into the
    // sign bit of an int. Building from bytes also works at odd addresses.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// BMP layout: a 14-byte file header, then the info header starting with its own size.
constexpr size_t kBmpInfoOffset = 14;
constexpr uint32_t kBmpCoreHeaderSize = 12; // OS/2 1.x: 16-bit width and height
constexpr size_t kBmpCoreBitsOffset = kBmpInfoOffset + 10;
constexpr size_t kBmpInfoBitsOffset = kBmpInfoOffset + 14;
constexpr size_t kBmpPixelOffsetField = 10;
constexpr size_t kBmpCompressionOffset = kBmpInfoOffset + 16;
constexpr uint32_t kBmpUncompressed = 0;
constexpr uint32_t kBmpBitFields = 3;

int32_t ReadLe32Signed(const unsigned char* p) { return int32_t(ReadLe32(p)); }

} // namespace

uint32_t DetectFormat(const unsigned char* data, size_t length)
{
    if (StartsWith(data, length, "\x89PNG\r\n\x1a\n", 8))
        return SN_IMAGE_FORMAT_PNG;
    if (StartsWith(data, length, "\xff\xd8\xff", 3))
        return SN_IMAGE_FORMAT_JPEG;
    if (StartsWith(data, length, "GIF87a", 6) || StartsWith(data, length, "GIF89a", 6))
        return SN_IMAGE_FORMAT_GIF;
    if (StartsWith(data, length, "BM", 2))
        return SN_IMAGE_FORMAT_BMP;
    return SN_IMAGE_FORMAT_UNKNOWN;
}

int BmpBitsPerPixel(const unsigned char* data, size_t length)
{
    if (length < kBmpInfoOffset + 4)
        return 0;
    // Two-byte sides instead of four-byte ones move the bit count from offset 28 to offset 24.
    const size_t offset = ReadLe32(data + kBmpInfoOffset) == kBmpCoreHeaderSize
                              ? kBmpCoreBitsOffset
                              : kBmpInfoBitsOffset;
    if (length < offset + 2)
        return 0;
    return int(ReadLe16(data + offset));
}

bool BmpPixelsPresent(const unsigned char* data, size_t length)
{
    // A nonzero result means at least 26 bytes for the core header and 30 for the others, which
    // covers the width and height read below.
    const int bits = BmpBitsPerPixel(data, length);
    if (bits == 0)
        return false;
    int64_t width, height;
    uint32_t compression = kBmpUncompressed;
    if (ReadLe32(data + kBmpInfoOffset) == kBmpCoreHeaderSize) {
        width = ReadLe16(data + kBmpInfoOffset + 4);
        height = ReadLe16(data + kBmpInfoOffset + 6);
    } else {
        // The bit count only proved 30 bytes, and the compression field ends at byte 34.
        if (length < kBmpCompressionOffset + 4)
            return false;
        width = ReadLe32Signed(data + kBmpInfoOffset + 4);
        height = ReadLe32Signed(data + kBmpInfoOffset + 8);
        compression = ReadLe32(data + kBmpCompressionOffset);
    }
    // stb refuses only the RLE kinds and decodes any other unknown kind as uncompressed
    // rows, so a damaged field would make a picture from bytes that are not there.
    if (compression != kBmpUncompressed && compression != kBmpBitFields)
        return false;
    // A negative height marks rows stored from the top down. In 64 bits even the smallest 32-bit
    // value can be negated.
    if (height < 0)
        height = -height;
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words, so
    // 12 bytes.
    const int64_t rowBytes = (width * bits + 31) / 32 * 4;
    const int64_t needed = int64_t(ReadLe32(data + kBmpPixelOffsetField)) + rowBytes * height;
    return width >= 0 && needed <= int64_t(length);
}

} // namespace snimage
