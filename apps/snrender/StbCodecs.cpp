/*
 * Holds the bodies of the two stb libraries, which the IMPLEMENTATION macros may switch on in only
 * one source file of a program. Both directions work on memory with four channels per pixel.
 */
#include "StbCodecs.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace snrender {

namespace {

void Append(void* context, void* data, int size)
{
    // The writer may deliver the file in several pieces, so each is added at the end.
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height)
{
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(&Append, &out, width, height, 4, rgba, width * 4))
        out.clear();
    return out;
}

std::vector<uint8_t> DecodePng(const uint8_t* bytes, int length, int& width, int& height)
{
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    std::vector<uint8_t> out;
    // The pixels belong to stb: they are copied out, then released with its own free function.
    if (pixels) {
        out.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        stbi_image_free(pixels);
    }
    return out;
}

} // namespace snrender
