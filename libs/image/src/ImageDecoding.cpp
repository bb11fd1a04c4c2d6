/*
 * Decodes a file held in memory, running the cheap checks first: leading bytes, stream length,
 * then the size in the header. Only after these does a decoder run, chosen by format. Any failure
 * along the way returns null.
 */
#include "ImageDecoding.h"

#include "ImageFormat.h"
#include "ImageLimits.h"
#include "StbCodec.h"

namespace snimage {

namespace {

bool SizeAccepted(int width, int height)
{
    // Both caps count: 16384x4096 is exactly 2^26 pixels and passes, while 16384x16384 fails on
    // area.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           int64_t(width) * int64_t(height) <= kMaxFramePixels;
}

} // namespace

std::unique_ptr<DecodedImage> DecodeImageFile(const unsigned char* data, size_t length)
{
    const uint32_t format = DetectFormat(data, length);
    if (format == SN_IMAGE_FORMAT_UNKNOWN || length > kMaxStreamBytes)
        return nullptr;
    // The cast cannot overflow, since the length was just held to 256 MiB.
    const int size = int(length);
    int width = 0, height = 0;
    if (!StbPictureSize(data, size, width, height) || !SizeAccepted(width, height))
        return nullptr;

    auto image = std::make_unique<DecodedImage>();
    image->format = format;
    const bool decoded =
        format == SN_IMAGE_FORMAT_GIF
            ? DecodeGifFrames(data, size, *image)
            : ReserveForPicture(image->reservation, int64_t(width) * height, width, height) &&
                  DecodeStillPicture(data, size, *image);
    // Checked again because the decoder sets the final size; a nine-patch, for one, loses its
    // border.
    if (!decoded || !SizeAccepted(image->width, image->height))
        return nullptr;
    return image;
}

} // namespace snimage
