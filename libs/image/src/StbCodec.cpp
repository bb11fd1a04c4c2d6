/*
 * Compiles stb_image into this unit and wraps the calls the library needs. Still pictures go
 * through one call for the size and one for the pixels. GIF files go through GifFrameReader, which
 * drives stb's internal frame loader and keeps its context and canvas buffers in State between
 * calls. Those internals are visible only where the implementation is compiled, so the reader has
 * to live here.
 */
#include "StbCodec.h"

#include <cstring>

#include "ImageLimits.h"

// The one translation unit that holds stb_image. Only the formats we document are built,
// and files are always decoded from memory.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#if defined(__GNUC__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wunused-function"
#  pragma GCC diagnostic ignored "-Wunused-parameter"
#  pragma GCC diagnostic ignored "-Wsign-compare"
#  pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#  pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#  pragma GCC diagnostic ignored "-Wtype-limits"
#  if !defined(__clang__)
#    pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#  endif
#endif
#include "stb_image.h" // the fixed copy made by StbPatch.cmake
#if defined(__GNUC__)
#  pragma GCC diagnostic pop
#endif

// Keeps the two numbers equal, since the macro needs its own literal.
static_assert(STBI_MAX_DIMENSIONS == snimage::kMaxSide, "stb's cap is ours");

namespace snimage {

bool StbPictureSize(const unsigned char* data, int length, int& width, int& height)
{
    int components = 0;
    return stbi_info_from_memory(data, length, &width, &height, &components) != 0;
}

unsigned char* StbDecodeRgba(const unsigned char* data, int length, int& width, int& height)
{
    int components = 0;
    // The 4 asks for RGBA whatever the file holds; components receives the file's own channel
    // count and is dropped.
    return stbi_load_from_memory(data, length, &width, &height, &components, 4);
}

struct GifFrameReader::State {
    stbi__context context;
    stbi__gif gif;
    bool finished = false;
};

GifFrameReader::GifFrameReader(const unsigned char* data, int length)
    : state_(std::make_unique<State>())
{
    // stb takes a null canvas pointer as the sign of the first frame, and the destructor frees
    // these pointers even if no frame was ever loaded.
    std::memset(&state_->gif, 0, sizeof state_->gif);
    stbi__start_mem(&state_->context, data, length);
    // A file without a GIF signature starts out finished, so the first Next returns null.
    state_->finished = !stbi__gif_test(&state_->context);
}

GifFrameReader::~GifFrameReader()
{
    // The canvas returned by Next is this buffer, so frames must be copied before the reader goes
    // away.
    STBI_FREE(state_->gif.out);
    STBI_FREE(state_->gif.history);
    STBI_FREE(state_->gif.background);
}

const unsigned char* GifFrameReader::Next(const unsigned char* previousOfPrevious,
                                          unsigned& delayMs)
{
    // Once the end or a damaged frame was met, stb is not called again.
    if (state_->finished)
        return nullptr;
    int components = 0;
    stbi_uc* frame = stbi__gif_load_next(&state_->context, &state_->gif, &components, 4,
                                         const_cast<stbi_uc*>(previousOfPrevious));
    // stb answers the context's own address at the end of the file.
    if (!frame || frame == reinterpret_cast<stbi_uc*>(&state_->context)) {
        state_->finished = true;
        return nullptr;
    }
    delayMs = state_->gif.delay > 0 ? unsigned(state_->gif.delay) : 0u;
    return frame;
}

// Zero until the first Next, because stb reads the GIF header while loading the first frame.
int GifFrameReader::Width() const { return state_->gif.w; }

int GifFrameReader::Height() const { return state_->gif.h; }

} // namespace snimage
