/*
 * Manages textures: their creation and sharing, their slices, and the operations that rewrite
 * their pixels. Pixel blocks are shared until someone needs to write, so Lock, Translate and
 * Normalize first call MakeOwn. DrawsOpaque caches what it learns about the pixels' alpha in
 * opacity_, and code that changes pixels must set that back to Unknown. The magic number is stored
 * last during creation, once the texture is complete.
 */
#include "core/Texture.h"

#include "core/Pixel.h"

#include <algorithm>
#include <new>

namespace SnGraphic {

namespace {
// Tells a live texture from a canvas or a deleted texture passed by mistake.
constexpr uint32_t kTextureMagic = 0x534E5458; // "SNTX"
} // namespace

bool Mode::Decode(const snGraphicMode& record, Mode& out)
{
    if (record.kind < SN_GRAPHIC_MODE_STRETCH || record.kind > SN_GRAPHIC_MODE_CENTER)
        return false;
    out.kind = ModeKind(record.kind);
    // Negative insets become 0, which keeps the promise made by Insets.
    out.insets = {std::max(record.values[0], 0), std::max(record.values[1], 0),
                  std::max(record.values[2], 0), std::max(record.values[3], 0)};
    return true;
}

Texture* Texture::Create(int32_t width, int32_t height)
{
    if (!PixelBuffer::SizeAllowed(width, height))
        return nullptr;
    Texture* texture = new (std::nothrow) Texture();
    if (!texture)
        return nullptr;
    if (!texture->pixels_.Allocate(width, height)) {
        delete texture;
        return nullptr;
    }
    texture->magic_ = kTextureMagic;
    return texture;
}

Texture* Texture::Share(const Texture& source)
{
    Texture* texture = new (std::nothrow) Texture();
    if (!texture)
        return nullptr;
    if (source.pixels_.IsLocked()) {
        const Rect64 all = source.pixels_.Bounds();
        if (!texture->pixels_.Allocate(int32_t(all.Width()), int32_t(all.Height()))) {
            delete texture;
            return nullptr;
        }
        for (int32_t y = 0; y < source.pixels_.Height(); ++y)
            std::copy_n(source.pixels_.Row(y), source.pixels_.Width(), texture->pixels_.Row(y));
    } else {
        texture->pixels_.ShareFrom(source.pixels_);
    }
    texture->filter_ = source.filter_;
    texture->mode_ = source.mode_;
    texture->slices_ = source.slices_;
    texture->currentSlice_ = source.currentSlice_;
    texture->opacity_ = source.opacity_;
    texture->magic_ = kTextureMagic;
    return texture;
}

Texture* Texture::FromHandle(snGraphicTexture* handle)
{
    Texture* texture = reinterpret_cast<Texture*>(handle);
    return texture && texture->magic_ == kTextureMagic ? texture : nullptr;
}

Texture::~Texture()
{
    magic_ = 0;
}

bool Texture::Lock(const Rect64& rect, snGraphicLock& out)
{
    // MakeOwn must come first because PixelBuffer::Lock refuses shared pixels. If the lock then
    // fails, the private copy remains, but its values are the same, so the cached opacity still
    // holds.
    if (!pixels_.MakeOwn() || !pixels_.Lock(rect, out))
        return false;
    opacity_ = Opacity::Unknown;
    return true;
}

bool Texture::Unlock()
{
    // Pixels may have been written after a draw looked at them during the lock.
    opacity_ = Opacity::Unknown;
    return pixels_.Unlock();
}

bool Texture::SetSlices(int32_t count, const snGraphicRect* slices)
{
    if (count > SN_GRAPHIC_MAX_SLICES)
        return false;
    if (count <= 0 || !slices)
        slices_.clear();
    else
        slices_.assign(slices, slices + count);
    // The old index may lie beyond the new list, so selection restarts at the first slice.
    currentSlice_ = 0;
    return true;
}

bool Texture::SetCurrentSlice(int32_t index)
{
    // Three slices allow 0 to 2. Without slices the limit is 1, so index 0 is still accepted, and
    // SourceRect ignores it because the list is empty.
    if (index < 0 || size_t(index) >= std::max<size_t>(slices_.size(), 1))
        return false;
    currentSlice_ = index;
    return true;
}

Rect64 Texture::SourceRect(const snGraphicRect* explicitSource) const
{
    Rect64 source = pixels_.Bounds();
    if (explicitSource)
        source = Rect64::From(*explicitSource);
    else if (!slices_.empty())
        source = Rect64::From(slices_[size_t(currentSlice_)]);
    // SetSlices stores rectangles unchecked, so this cut is what keeps slices, like explicit
    // sources, within the pixels.
    return source.Intersect(pixels_.Bounds());
}

void Texture::Translate(uint32_t from, uint32_t to)
{
    if (!pixels_.MakeOwn())
        return;
    // The arguments are straight-alpha colours while the stored pixels are premultiplied:
    // 0x80FF0000 is searched for as 0x80800000. The whole pixel must match, alpha included, and
    // every colour with alpha 0 turns into 0.
    const uint32_t match = Premultiply(from);
    const uint32_t replacement = Premultiply(to);
    for (int32_t y = 0; y < pixels_.Height(); ++y) {
        uint32_t* row = pixels_.Row(y);
        std::replace(row, row + pixels_.Width(), match, replacement);
    }
    opacity_ = Opacity::Unknown;
}

void Texture::Normalize()
{
    if (!pixels_.MakeOwn())
        return;
    // Only filters that keep the pixels' own alpha leave invalid pixels to repair; the
    // others already have their final form after applying the filter.
    const bool clamp = filter_.kind != FilterKind::Opaque;
    for (int32_t y = 0; y < pixels_.Height(); ++y) {
        uint32_t* row = pixels_.Row(y);
        for (int32_t x = 0; x < pixels_.Width(); ++x) {
            // Under Alpha, 0x40FF2010 has red above its alpha and becomes 0x40402010. Under
            // ColorKey, a key pixel becomes 0, which the clamp leaves alone.
            const uint32_t pixel = filter_.Apply(row[x]);
            row[x] = clamp ? ClampToAlpha(pixel) : pixel;
        }
    }
    opacity_ = Opacity::Unknown;
}

bool Texture::DrawsOpaque() const
{
    if (filter_.kind == FilterKind::Opaque)
        return true;
    // Answered without a scan, since any pixel matching the key would draw as 0.
    if (filter_.kind == FilterKind::ColorKey)
        return false;
    // The cache describes stored alpha only, not the filter, which is why SetFilter need not reset
    // it. The scan ends after the first row holding an alpha other than 255.
    if (opacity_ == Opacity::Unknown) {
        opacity_ = Opacity::Opaque;
        for (int32_t y = 0; y < pixels_.Height() && opacity_ == Opacity::Opaque; ++y) {
            const uint32_t* row = pixels_.Row(y);
            const uint32_t* end = row + pixels_.Width();
            if (std::find_if(row, end, [](uint32_t p) { return AlphaOf(p) != 255; }) != end)
                opacity_ = Opacity::Mixed;
        }
    }
    return opacity_ == Opacity::Opaque;
}

} // namespace SnGraphic
