/*
 * Pairs a counted reference to a decoded picture with a private texture handle over its pixels,
 * and moves the two together so that one object deletes the handle. LoadTexture asks the cache
 * first; on a miss it decodes the file and hands the result to the cache through the same lookup.
 */
#include "elements/SharedImageTexture.h"

#include <utility>

#include <snGraphic.h>

#include "elements/ImageDecoding.h"

namespace Sarnic {

// handle_ is built from picture_, not from the emptied parameter, so picture_ must stay declared
// first in the class.
SharedImageTexture::SharedImageTexture(RefPtr<DecodedImage> picture)
    : picture_(std::move(picture)), handle_(picture_ ? ShareTexture(picture_->GetTexture()) : nullptr)
{
}

SharedImageTexture::~SharedImageTexture()
{
    DeleteTexture(handle_);
}

SharedImageTexture::SharedImageTexture(SharedImageTexture&& other) noexcept
    : picture_(std::move(other.picture_)), handle_(std::exchange(other.handle_, nullptr))
{
}

SharedImageTexture& SharedImageTexture::operator=(SharedImageTexture&& other) noexcept
{
    if (this != &other) {
        // The old handle goes before picture_ is replaced, because that assignment may release the
        // pixels the handle shows.
        DeleteTexture(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        picture_ = std::move(other.picture_);
    }
    return *this;
}

SharedImageTexture LoadTexture(const char* path)
{
    DecodedImageCache& cache = DecodedImageCache::Instance();
    DecodedImageCache::Lookup lookup = cache.Look(path);
    if (lookup.found)
        return SharedImageTexture(std::move(lookup.found));
    snImageDecoder decoder{};
    snGraphicTexture* texture = DecodeTexture(path, decoder);
    // Asked while the decoder is still open; Adopt needs the answer after it is closed.
    const bool animated = IsAnimation(decoder);
    CloseDecoder(decoder);
    NormalizeTexture(texture);
    return SharedImageTexture(cache.Adopt(lookup, texture, animated));
}

} // namespace Sarnic
