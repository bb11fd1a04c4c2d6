#pragma once

#include "core/RefPtr.h"
#include "elements/DecodedImageCache.h"

struct snGraphicTexture;

namespace Sarnic {

// One user's texture over a shared decoded picture: a handle of its own (its own slices,
// filter and mode) that shows the picture's pixels without a copy. Deletes the handle and
// lets go of the picture when it goes. Move only.
class SharedImageTexture {
public:
    SharedImageTexture() = default;
    explicit SharedImageTexture(RefPtr<DecodedImage> picture);
    ~SharedImageTexture();
    SharedImageTexture(SharedImageTexture&& other) noexcept;
    SharedImageTexture& operator=(SharedImageTexture&& other) noexcept;
    SharedImageTexture(const SharedImageTexture&) = delete;
    SharedImageTexture& operator=(const SharedImageTexture&) = delete;

    // Null without a picture (or when memory was short).
    snGraphicTexture* GetHandle() const { return handle_; }
    const DecodedImage* GetPicture() const { return picture_.get(); }

private:
    RefPtr<DecodedImage> picture_;
    snGraphicTexture* handle_ = nullptr;
};

// Turns an image file into a texture: opened with the stream library, decoded with the
// image library, with per-pixel alpha when any pixel is not opaque and with the mode,
// colour key and slices the file carries; normalized. The file is decoded only when no one
// holds a picture of its present version yet. Empty when the file cannot be opened or
// holds no picture of at least 1 x 1 pixels.
SharedImageTexture LoadTexture(const char* path);

} // namespace Sarnic
