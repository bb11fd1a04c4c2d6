#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/FileStamp.h"
#include "core/RefPtr.h"

struct snGraphicTexture;

namespace Sarnic {

// The decoded first frame of one version of an image file, shared by every texture and
// image that shows it. Its pixels never change: users draw through texture handles of
// their own made with ShareTexture (SharedImageTexture), which keep slices and filters
// apart and hold the pixels once. It lives while anyone holds it; the last to let go
// deletes it, and it leaves the cache then.
class DecodedImage {
public:
    snGraphicTexture* GetTexture() const { return texture_; }
    // The file has several timed frames (the texture shows the first): images that play it
    // decode it themselves, each on its own clock.
    bool IsAnimated() const { return animated_; }

    void AddRef() { ++count_; }
    void Release();

private:
    friend class DecodedImageCache;

    // Takes over the texture (decoded and normalized); born with one reference.
    DecodedImage(const FileStamp& stamp, snGraphicTexture* texture, bool animated);
    ~DecodedImage();
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    FileStamp stamp_;
    snGraphicTexture* texture_;
    bool animated_;
    bool cached_ = false;
    int32_t count_ = 1;
};

// One decode per version of a file for the process: the pictures decoded from image files,
// found by the file's absolute path and stamp (size, last write, and natively device and
// inode), so that a file rewritten on disk is decoded again.
class DecodedImageCache {
public:
    static DecodedImageCache& Instance();

    // What a load of a path finds: the file's stamp, when there is such a file, and the
    // picture of that version of it that someone holds now, if any. Within a
    // SameFilesScope each path is stamped once.
    struct Lookup {
        bool stamped = false;
        FileStamp stamp;
        RefPtr<DecodedImage> found;
    };
    Lookup Look(const char* path);
    // Makes a picture of texture (decoded and normalized, owned from now on; null gives
    // null). With a stamp in the lookup, later loads of the same version of the file find
    // it; without (a file that opened but could not be stamped) it serves only this load.
    RefPtr<DecodedImage> Adopt(const Lookup& lookup, snGraphicTexture* texture, bool animated);

    // Pictures that can be found now.
    size_t Count() const { return byPath_.size(); }

    // While one lives, each path is stamped once: the files are taken not to change in the
    // meantime. Reading one document opens one, so that ten thousand images of one file
    // ask the file system once instead of ten thousand times. Scopes nest.
    class SameFilesScope {
    public:
        SameFilesScope();
        ~SameFilesScope();
        SameFilesScope(const SameFilesScope&) = delete;
        SameFilesScope& operator=(const SameFilesScope&) = delete;
    };

private:
    friend class DecodedImage;

    DecodedImageCache() = default;
    bool Stamp(const char* path, FileStamp& out);
    void Forget(DecodedImage* image);

    std::unordered_map<std::string, DecodedImage*> byPath_;
    // Stamps taken within the open scopes, by the path as given (false: no such file).
    struct Looked {
        bool found;
        FileStamp stamp;
    };
    std::unordered_map<std::string, Looked> lookedAt_;
    int32_t openScopes_ = 0;
};

} // namespace Sarnic
