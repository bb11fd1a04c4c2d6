// Everything a decoder holds between snReadImageInfo and snDestroyDecoder.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "PixelBudget.h"
#include "snImage.h"

namespace snimage {

struct FreeBytes {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};

// Premultiplied ARGB32 pixels of one whole frame (bytes B, G, R, A), from malloc.
using FrameBytes = std::unique_ptr<unsigned char, FreeBytes>;

struct DecodedImage {
    uint32_t format = SN_IMAGE_FORMAT_UNKNOWN;
    // Size of each frame buffer.
    int frameWidth = 0;
    int frameHeight = 0;
    // The part of each frame that is the picture (a nine-patch loses its marker border).
    int originX = 0;
    int originY = 0;
    int width = 0;
    int height = 0;

    std::vector<FrameBytes> frames;
    std::vector<uint32_t> startTimes;
    uint32_t duration = 0;

    bool hasExtension = false;
    snImageExtension extension{};

    // The process's share for the frames.
    PixelReservation reservation;

    // Copies the picture part of frame `index` into rows of `pitch` bytes.
    bool CopyFrame(int index, void* pixels, int32_t pitch) const;
};

} // namespace snimage
