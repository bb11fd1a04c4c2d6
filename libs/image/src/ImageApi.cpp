// The exported decoder functions and the record layout they share with the engine.
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "DecodedImage.h"
#include "ImageDecoding.h"
#include "ImageMessages.h"
#include "StreamBytes.h"
#include "snImage.h"

#if defined(_WIN32) && !defined(_WIN64)
// The engine reads these records at fixed offsets.
static_assert(sizeof(snImageDecoder) == 48, "decoder record size");
// The offsets count on 4-byte pointers, hence the limit to 32-bit Windows. Reordering or resizing
// a field stops the build here instead of making the engine read the wrong bytes.
static_assert(offsetof(snImageDecoder, width) == 0, "width");
static_assert(offsetof(snImageDecoder, height) == 4, "height");
static_assert(offsetof(snImageDecoder, format) == 8, "format");
static_assert(offsetof(snImageDecoder, duration) == 12, "duration");
static_assert(offsetof(snImageDecoder, frameCount) == 16, "frame count");
static_assert(offsetof(snImageDecoder, frameTimes) == 20, "frame times");
static_assert(offsetof(snImageDecoder, extension) == 24, "extension");
static_assert(offsetof(snImageDecoder, stream) == 28, "stream");
static_assert(offsetof(snImageDecoder, pixels) == 32, "pixels");
static_assert(offsetof(snImageDecoder, pitch) == 36, "pitch");
static_assert(offsetof(snImageDecoder, state) == 40, "state");
static_assert(sizeof(snImageExtension) == 32, "extension record size");
static_assert(offsetof(snImageExtension, modeKind) == 0, "mode kind");
static_assert(offsetof(snImageExtension, keyKind) == 2, "key kind");
static_assert(offsetof(snImageExtension, modeValues) == 4, "mode values");
static_assert(offsetof(snImageExtension, keyRed) == 20, "key red");
static_assert(offsetof(snImageExtension, keyGreen) == 21, "key green");
static_assert(offsetof(snImageExtension, keyBlue) == 22, "key blue");
static_assert(offsetof(snImageExtension, sliceCount) == 24, "slice count");
static_assert(offsetof(snImageExtension, slices) == 28, "slices");
static_assert(sizeof(snImageRect) == 16, "slice rectangle");
#endif

namespace {

// Null until Publish has stored an image, and again after ReleaseImage.
snimage::DecodedImage* StateOf(const snImageDecoder* decoder)
{
    return static_cast<snimage::DecodedImage*>(decoder->state);
}

// Forgets the decoded image; the caller's stream and destination stay.
void ReleaseImage(snImageDecoder* decoder)
{
    // Deleting null does nothing, so a record without an image may come here too. frameTimes and
    // extension point into the deleted object and have to be cleared along with it.
    delete StateOf(decoder);
    decoder->state = nullptr;
    decoder->width = 0;
    decoder->height = 0;
    decoder->format = SN_IMAGE_FORMAT_UNKNOWN;
    decoder->duration = 0;
    decoder->frameCount = 0;
    decoder->frameTimes = nullptr;
    decoder->extension = nullptr;
}

// Moves ownership of the image into the record, which must hold none at this point, or the old one
// would leak. ReleaseImage is what frees it again.
void Publish(snImageDecoder* decoder, std::unique_ptr<snimage::DecodedImage> image)
{
    decoder->width = image->width;
    decoder->height = image->height;
    decoder->format = image->format;
    decoder->duration = image->duration;
    decoder->frameCount = uint32_t(image->frames.size());
    // This pointer and the extension's refer to memory owned by the image. They stay valid until
    // ReleaseImage, so the image's vectors must not change once published.
    decoder->frameTimes = image->startTimes.data();
    decoder->extension = image->hasExtension ? &image->extension : nullptr;
    // Released last, because the lines above still read through image.
    decoder->state = image.release();
}

} // namespace

extern "C" SNIMAGE_API void SNIMAGE_CALL snCreateDecoder(snImageDecoder* decoder)
{
    // Zero bytes make state null, which ReleaseImage depends on: with an uninitialised record it
    // would delete a stray pointer. Nothing is freed here, so a record that holds an image has to
    // go through snDestroyDecoder first.
    if (decoder)
        std::memset(decoder, 0, sizeof *decoder);
}

extern "C" SNIMAGE_API void SNIMAGE_CALL snReadImageInfo(snImageDecoder* decoder)
{
    if (!decoder)
        return;
    // Lets one record be read into repeatedly, and makes the early return below leave an empty
    // record. Frame times and extension pointers that the caller kept from the previous read
    // become invalid.
    ReleaseImage(decoder);
    // Out of memory leaves the record empty, like any other file we cannot decode.
    try {
        std::vector<unsigned char> bytes;
        if (!snimage::ReadWholeStream(decoder->stream, bytes))
            return;
        if (auto image = snimage::DecodeImageFile(bytes.data(), bytes.size()))
            Publish(decoder, std::move(image));
    } catch (const std::bad_alloc&) {
        // The exception ends here, since callers of a C interface cannot be expected to handle it.
        ReleaseImage(decoder);
    }
}

extern "C" SNIMAGE_API int SNIMAGE_CALL snReadImageFrame(snImageDecoder* decoder, int32_t index)
{
    if (!decoder || !decoder->state)
        return 0;
    // The answer is also 0 when CopyFrame refuses the index, the destination or the pitch.
    return StateOf(decoder)->CopyFrame(index, decoder->pixels, decoder->pitch) ? 1 : 0;
}

extern "C" SNIMAGE_API void SNIMAGE_CALL snDestroyDecoder(snImageDecoder* decoder)
{
    if (!decoder)
        return;
    // Leaves state null, so destroying the same record twice is harmless.
    ReleaseImage(decoder);
    decoder->pixels = nullptr;
    decoder->pitch = 0;
}

extern "C" SNIMAGE_API void SNIMAGE_CALL snSetImageOutput(snImageOutput output)
{
    snimage::SetImageOutput(output);
}
