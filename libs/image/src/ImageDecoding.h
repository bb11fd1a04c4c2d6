// Turns the bytes of an image file into a DecodedImage.
#pragma once

#include <cstddef>
#include <memory>

#include "DecodedImage.h"

namespace snimage {

// The decoded picture with its frames and extension, or null when the bytes hold nothing
// we can decode (unknown format, damaged, or over the size caps).
std::unique_ptr<DecodedImage> DecodeImageFile(const unsigned char* data, size_t length);

// The frames of a GIF file with their start times, as many as the process's pixel budget
// holds; false when not even the first decodes or fits.
bool DecodeGifFrames(const unsigned char* data, int length, DecodedImage& image);

// A still picture (PNG, JPEG, BMP) with its nine-patch or colour-key extension.
bool DecodeStillPicture(const unsigned char* data, int length, DecodedImage& image);

} // namespace snimage
