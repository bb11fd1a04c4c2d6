#pragma once

#include <snImage.h>

struct snGraphicTexture;

namespace Sarnic {

// The loading routine of textures and images up to the point where they part: opens the
// file, decodes its first frame into a new texture and applies what the decoder reports
// (per-pixel alpha, mode, colour key, slices). The decoder stays open, with its stream in
// decoder.stream, for the caller to keep (an animation) or to close; the texture is not
// normalized yet. Null when the file cannot be opened (the decoder is then untouched and
// has no stream) or holds no picture.
snGraphicTexture* DecodeTexture(const char* path, snImageDecoder& decoder);

// At least two frames and a total duration above 0: a picture that plays by itself.
inline bool IsAnimation(const snImageDecoder& decoder)
{
    return decoder.frameCount >= 2 && decoder.duration > 0;
}

// Closes what DecodeTexture left open: the decoder, then its stream. The record is cleared.
void CloseDecoder(snImageDecoder& decoder);

} // namespace Sarnic
