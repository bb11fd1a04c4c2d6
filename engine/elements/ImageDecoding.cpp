/*
 * Turns an image file into a texture holding its first frame. DecodeTexture opens the stream,
 * reads the picture's size, creates a texture to match, decodes straight into its locked memory
 * and then applies the file's extension data. The caller's decoder record carries the stream and
 * the frame data from step to step, and CloseDecoder ends its use.
 */
#include "elements/ImageDecoding.h"

#include <cstdint>
#include <vector>

#include <snGraphic.h>
#include <snIOStub.h>

namespace Sarnic {

namespace {

// Decodes frame 0 into the texture and, at the first pixel that is not opaque, switches
// the texture to per-pixel alpha. A texture that cannot be locked keeps no pixels.
void DecodeFirstFrame(snGraphicTexture* texture, snImageDecoder& decoder)
{
    snGraphicLock lock{};
    if (!LockTextureBits(texture, &lock, nullptr))
        return;
    // The decoder writes directly into the locked pixels, so these pointers are valid only until
    // the unlock and are cleared after it.
    decoder.pixels = lock.bits;
    decoder.pitch = lock.pitch;
    snReadImageFrame(&decoder, 0);
    for (int32_t y = 0; y < lock.height; ++y) {
        // The pitch counts bytes, not pixels: with a pitch of 512, row 3 starts at byte 1536
        // whatever the width.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const char*>(lock.bits) + static_cast<intptr_t>(y) * lock.pitch);
        bool translucent = false;
        for (int32_t x = 0; x < lock.width && !translucent; ++x)
            translucent = (row[x] >> 24) != 0xFF;
        if (translucent) {
            SetTextureFilter(texture, SN_GRAPHIC_FILTER(SN_GRAPHIC_FILTER_ALPHA, 0, 0, 0));
            break;
        }
    }
    UnlockTextureBits(texture, nullptr);
    decoder.pixels = nullptr;
    decoder.pitch = 0;
}

// Mode, colour key and slices of the file's extension data.
void ApplyExtension(snGraphicTexture* texture, const snImageExtension& extension)
{
    snGraphicMode mode{extension.modeKind,
                       {extension.modeValues[0], extension.modeValues[1],
                        extension.modeValues[2], extension.modeValues[3]}};
    SetTextureMode(texture, &mode);
    const uint8_t keyKind = static_cast<uint8_t>(extension.keyKind);
    if (keyKind == SN_IMAGE_KEY_COLOR) {
        // Packed as opaque ARGB: red 255, green 0, blue 255 becomes 0xFFFF00FF.
        const snGraphicColor key = 0xFF000000u | (uint32_t{extension.keyRed} << 16) |
                                   (uint32_t{extension.keyGreen} << 8) | extension.keyBlue;
        TranslateTexture(texture, key, 0);
    }
    // Replaces the filter the pixel scan chose.
    SetTextureFilter(texture, SN_GRAPHIC_FILTER(keyKind, extension.keyRed, extension.keyGreen,
                                                extension.keyBlue));
    if (extension.sliceCount > 0 && extension.slices) {
        std::vector<snGraphicRect> slices;
        slices.reserve(extension.sliceCount);
        for (uint16_t i = 0; i < extension.sliceCount; ++i) {
            const snImageRect& r = extension.slices[i];
            slices.push_back(snGraphicRect{r.left, r.top, r.right, r.bottom});
        }
        SetTextureSlice(texture, extension.sliceCount, slices.data());
        SetTextureCurSlice(texture, 0);
    }
}

} // namespace

snGraphicTexture* DecodeTexture(const char* path, snImageDecoder& decoder)
{
    snIOStream* stream = snCreateStub(path, SN_STUB_READ);
    if (!stream)
        return nullptr;
    snCreateDecoder(&decoder);
    decoder.stream = stream;
    snReadImageInfo(&decoder);
    // On this null and the next one the decoder and its stream stay open, so the caller must still
    // call CloseDecoder.
    if (decoder.width < 1 || decoder.height < 1)
        return nullptr;
    snGraphicTexture* texture = CreateTexture(decoder.width, decoder.height);
    if (!texture)
        return nullptr;
    DecodeFirstFrame(texture, decoder);
    // Must follow the first frame, whose pixel scan sets a filter that the extension has to
    // override.
    if (decoder.extension)
        ApplyExtension(texture, *decoder.extension);
    return texture;
}

void CloseDecoder(snImageDecoder& decoder)
{
    // Saved first, so that the stream can be deleted after the decoder that reads from it, without
    // relying on the destroyed record.
    snIOStream* stream = decoder.stream;
    snDestroyDecoder(&decoder);
    snDeleteStub(stream);
    // Zeroes the frame count and duration too, so IsAnimation answers false from here on.
    decoder = snImageDecoder{};
}

} // namespace Sarnic
