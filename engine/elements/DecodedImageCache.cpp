/*
 * Shares one decoded picture among the loads of the same version of an image file. Look stamps the
 * file and searches by absolute path; when it finds nothing, the caller decodes and gives the same
 * Lookup to Adopt, which enters the new picture. The map holds bare pointers and no references, so
 * a picture must take itself out as it dies.
 */
#include "elements/DecodedImageCache.h"

#include <snGraphic.h>

namespace Sarnic {

DecodedImage::DecodedImage(const FileStamp& stamp, snGraphicTexture* texture, bool animated)
    : stamp_(stamp), texture_(texture), animated_(animated)
{
}

DecodedImage::~DecodedImage()
{
    if (cached_)
        DecodedImageCache::Instance().Forget(this);
    DeleteTexture(texture_);
}

void DecodedImage::Release()
{
    if (--count_ == 0)
        delete this;
}

DecodedImageCache& DecodedImageCache::Instance()
{
    // Lives until the library is unloaded; pictures leave it as their last user goes.
    static DecodedImageCache* const cache = new DecodedImageCache();
    return *cache;
}

bool DecodedImageCache::Stamp(const char* path, FileStamp& out)
{
    if (!path)
        return false;
    if (openScopes_ == 0)
        return StampFile(path, out);
    // Misses are remembered as well, so a path without a file is also asked for once per scope.
    // The key is the path as given: two spellings of one file are stamped separately.
    auto [entry, added] = lookedAt_.try_emplace(path);
    Looked& looked = entry->second;
    if (added)
        looked.found = StampFile(path, looked.stamp);
    if (looked.found)
        out = looked.stamp;
    return looked.found;
}

DecodedImageCache::Lookup DecodedImageCache::Look(const char* path)
{
    Lookup lookup;
    lookup.stamped = Stamp(path, lookup.stamp);
    if (!lookup.stamped)
        return lookup;
    const auto found = byPath_.find(lookup.stamp.path);
    // Building the RefPtr from the bare pointer adds a reference for the caller, whereas AdoptRef
    // in Adopt takes over the one a picture is born with.
    if (found != byPath_.end() && found->second->stamp_.SameVersionAs(lookup.stamp))
        lookup.found = RefPtr<DecodedImage>(found->second);
    return lookup;
}

RefPtr<DecodedImage> DecodedImageCache::Adopt(const Lookup& lookup, snGraphicTexture* texture,
                                              bool animated)
{
    if (!texture)
        return nullptr;
    RefPtr<DecodedImage> image = AdoptRef(new DecodedImage(lookup.stamp, texture, animated));
    if (lookup.stamped) {
        // An older version of the file stays with its users but is no longer found.
        DecodedImage*& slot = byPath_[lookup.stamp.path];
        // With the flag cleared, the replaced picture no longer calls Forget when it dies.
        if (slot)
            slot->cached_ = false;
        slot = image.get();
        image->cached_ = true;
    }
    return image;
}

void DecodedImageCache::Forget(DecodedImage* image)
{
    const auto found = byPath_.find(image->stamp_.path);
    if (found != byPath_.end() && found->second == image)
        byPath_.erase(found);
}

DecodedImageCache::SameFilesScope::SameFilesScope()
{
    ++Instance().openScopes_;
}

DecodedImageCache::SameFilesScope::~SameFilesScope()
{
    DecodedImageCache& cache = Instance();
    // Only the end of the outermost scope drops the stamps; an inner one leaves them to the scopes
    // around it.
    if (--cache.openScopes_ == 0)
        cache.lookedAt_.clear();
}

} // namespace Sarnic
