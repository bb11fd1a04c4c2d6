// Decodes arbitrary bytes as an image file and checks what the decoder record promises: a
// picture has frames with ascending start times, every frame fills exactly its rows, pixels
// are premultiplied, and the extension's insets and slices lie inside the picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "MemoryStream.h"
#include "snImage.h"

#include "../FuzzRequire.h"

namespace {

// Larger pictures (small files can hold 8192 x 8192) are decoded but not checked pixel by
// pixel: with coverage counters the check alone outlasts the fuzzer's timeout.
constexpr int64_t kMaxCheckedPixels = int64_t(1) << 22;

// Bytes after each destination row that the decoder must not touch.
constexpr int kRowGuard = 8;
constexpr unsigned char kGuardByte = 0xA5;

void CheckFrame(snImageDecoder& decoder, int index)
{
    const int32_t pitch = decoder.width * 4 + kRowGuard;
    std::vector<unsigned char> pixels(size_t(pitch) * size_t(decoder.height), kGuardByte);
    decoder.pixels = pixels.data();
    decoder.pitch = pitch;
    Require(snReadImageFrame(&decoder, index) == 1);
    for (int32_t y = 0; y < decoder.height; ++y) {
        const unsigned char* row = pixels.data() + size_t(y) * size_t(pitch);
        for (int32_t x = 0; x < decoder.width; ++x) {
            const unsigned char* p = row + size_t(x) * 4;
            Require(p[0] <= p[3] && p[1] <= p[3] && p[2] <= p[3]);
        }
        for (int g = 0; g < kRowGuard; ++g)
            Require(row[decoder.width * 4 + g] == kGuardByte);
    }
    decoder.pixels = nullptr;
    decoder.pitch = 0;
}

void CheckExtension(const snImageDecoder& decoder)
{
    const snImageExtension* e = decoder.extension;
    if (!e)
        return;
    if (e->modeKind == SN_IMAGE_MODE_NINEGRID) {
        Require(e->modeValues[0] >= 0 && e->modeValues[2] >= 0 &&
                e->modeValues[0] + e->modeValues[2] <= decoder.width);
        Require(e->modeValues[1] >= 0 && e->modeValues[3] >= 0 &&
                e->modeValues[1] + e->modeValues[3] <= decoder.height);
    }
    Require(e->sliceCount == 0 || e->slices != nullptr);
    for (uint16_t i = 0; i < e->sliceCount; ++i) {
        const snImageRect& r = e->slices[i];
        Require(r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
                r.right <= decoder.width && r.bottom <= decoder.height);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryStream stream(std::vector<unsigned char>(data, data + size));
    snImageDecoder decoder;
    snCreateDecoder(&decoder);
    decoder.stream = stream.Stream();
    snReadImageInfo(&decoder);
    if (decoder.width <= 0 || decoder.height <= 0) {
        Require(decoder.width == 0 && decoder.height == 0 && decoder.frameCount == 0);
        Require(snReadImageFrame(&decoder, 0) == 0);
    } else {
        Require(decoder.frameCount >= 1 && decoder.frameTimes != nullptr);
        const bool checked = int64_t(decoder.width) * decoder.height <= kMaxCheckedPixels;
        for (uint32_t i = 0; i < decoder.frameCount; ++i) {
            Require(i == 0 || decoder.frameTimes[i - 1] < decoder.frameTimes[i]);
            Require(decoder.frameTimes[i] <= decoder.duration || decoder.frameCount == 1);
            if (checked)
                CheckFrame(decoder, int(i));
        }
        Require(snReadImageFrame(&decoder, int32_t(decoder.frameCount)) == 0);
        CheckExtension(decoder);
    }
    snDestroyDecoder(&decoder);
    Require(decoder.stream == stream.Stream() && decoder.state == nullptr);
    return 0;
}
