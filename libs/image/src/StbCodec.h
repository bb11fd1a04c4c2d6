// The stb_image calls this library uses, behind a small interface so that the rest of the
// code never sees stb's internals.
#pragma once

#include <memory>

namespace snimage {

// Size of the picture in an in-memory file, without decoding it. False when stb does not
// recognise the file.
bool StbPictureSize(const unsigned char* data, int length, int& width, int& height);

// The first (or only) picture as RGBA bytes, from malloc; null when it does not decode.
unsigned char* StbDecodeRgba(const unsigned char* data, int length, int& width, int& height);

// Walks the frames of a GIF one after another. Each frame is the whole composed canvas
// (width x height RGBA bytes), valid until the next call.
class GifFrameReader {
public:
    GifFrameReader(const unsigned char* data, int length);
    ~GifFrameReader();
    GifFrameReader(const GifFrameReader&) = delete;
    GifFrameReader& operator=(const GifFrameReader&) = delete;

    // The next frame, or null at the end of the file or at the first damaged frame.
    // `previousOfPrevious` is the frame before the previous one (null for the first two):
    // frames that ask to restore the previous picture restore to it.
    const unsigned char* Next(const unsigned char* previousOfPrevious, unsigned& delayMs);

    int Width() const;
    int Height() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace snimage
