/*
 * Copies the picture part of one stored frame into the caller's rows, leaving out any border
 * around it, after refusing a bad index, a null destination, an empty picture or rows too close
 * together.
 */
#include "DecodedImage.h"

#include <cstring>

namespace snimage {

bool DecodedImage::CopyFrame(int index, void* pixels, int32_t pitch) const
{
    if (index < 0 || size_t(index) >= frames.size() || !pixels || width <= 0 || height <= 0)
        return false;
    const size_t rowBytes = size_t(width) * 4;
    // A negative pitch (bottom-up rows) is fine as long as rows do not overlap.
    const int64_t pitchMagnitude = pitch < 0 ? -int64_t(pitch) : int64_t(pitch);
    if (pitchMagnitude < int64_t(rowBytes))
        return false;
    const unsigned char* source = frames[size_t(index)].get();
    const size_t sourcePitch = size_t(frameWidth) * 4;
    for (int y = 0; y < height; ++y) {
        // With a negative pitch, pixels is the row highest in memory: at pitch -400, row 2 starts
        // 800 bytes before it.
        unsigned char* row = static_cast<unsigned char*>(pixels) + int64_t(y) * pitch;
        const unsigned char* from =
            source + size_t(originY + y) * sourcePitch + size_t(originX) * 4;
        std::memcpy(row, from, rowBytes);
    }
    return true;
}

} // namespace snimage
