// The texture functions of the C interface: argument checks, then the texture.
#include "core/Texture.h"
#include "snGraphic.h"

using SnGraphic::Texture;

// Wraps textures for C callers in the same way as canvases: the handle is turned back into a
// Texture, null is filtered out, and the work is left to the object. Pixels may be shared between
// textures, so calls that change them go through Texture itself, which can give it its own copy
// first. Filter, mode and slices belong to each texture separately.
SNGRAPHIC_API snGraphicTexture* SNGRAPHIC_CALL CreateTexture(int32_t width, int32_t height)
{
    Texture* texture = Texture::Create(width, height);
    return texture ? texture->Handle() : nullptr;
}

SNGRAPHIC_API void SNGRAPHIC_CALL DeleteTexture(snGraphicTexture* handle)
{
    // Only this texture ends here; one that shares its pixels stays usable, so the two can be
    // deleted in either order.
    delete Texture::FromHandle(handle);
}

SNGRAPHIC_API snGraphicTexture* SNGRAPHIC_CALL ShareTexture(snGraphicTexture* handle)
{
    const Texture* source = Texture::FromHandle(handle);
    // A null source and a failed share both end as a null texture, so the caller sees one result
    // for either.
    Texture* texture = source ? Texture::Share(*source) : nullptr;
    return texture ? texture->Handle() : nullptr;
}

SNGRAPHIC_API int SNGRAPHIC_CALL LockTextureBits(snGraphicTexture* handle, snGraphicLock* lock,
                                                 const snGraphicRect* rect)
{
    Texture* texture = Texture::FromHandle(handle);
    if (!texture || !lock)
        return 0;
    // Textures have no origin, so the rect is already in texture pixels and is only converted in
    // type, unlike the canvas lock.
    const SnGraphic::Rect64 area =
        rect ? SnGraphic::Rect64::From(*rect) : texture->Pixels().Bounds();
    // Locks through the texture, not through its pixel buffer as the canvas does, because shared
    // pixels must be separated before the caller can write to them.
    return texture->Lock(area, *lock) ? 1 : 0;
}

SNGRAPHIC_API int SNGRAPHIC_CALL UnlockTextureBits(snGraphicTexture* handle,
                                                   const snGraphicRect* /*rect*/)
{
    Texture* texture = Texture::FromHandle(handle);
    return texture && texture->Unlock() ? 1 : 0;
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureFilter(snGraphicTexture* handle,
                                                   snGraphicFilter value)
{
    Texture* texture = Texture::FromHandle(handle);
    SnGraphic::Filter filter;
    // As with canvases, a kind that Decode rejects leaves the current filter in place.
    if (texture && SnGraphic::Filter::Decode(value, filter))
        texture->SetFilter(filter);
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureMode(snGraphicTexture* handle,
                                                 const snGraphicMode* record)
{
    Texture* texture = Texture::FromHandle(handle);
    SnGraphic::Mode mode;
    // The record is dereferenced only after the null check, and the mode is set only when the
    // whole record decodes.
    if (texture && record && SnGraphic::Mode::Decode(*record, mode))
        texture->SetMode(mode);
}

SNGRAPHIC_API void SNGRAPHIC_CALL TranslateTexture(snGraphicTexture* handle,
                                                   snGraphicColor from, snGraphicColor to)
{
    if (Texture* texture = Texture::FromHandle(handle))
        texture->Translate(from, to);
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureSlice(snGraphicTexture* handle, int32_t count,
                                                  const snGraphicRect* slices)
{
    // Count and array are passed on unchecked, since a count of 0 or a null array is a valid
    // request to remove the slices.
    if (Texture* texture = Texture::FromHandle(handle))
        texture->SetSlices(count, slices);
}

SNGRAPHIC_API void SNGRAPHIC_CALL SetTextureCurSlice(snGraphicTexture* handle, int32_t index)
{
    // Call this after SetTextureSlice, which puts the current slice back to 0.
    if (Texture* texture = Texture::FromHandle(handle))
        texture->SetCurrentSlice(index);
}

SNGRAPHIC_API void SNGRAPHIC_CALL NormalizeTexture(snGraphicTexture* handle)
{
    if (Texture* texture = Texture::FromHandle(handle))
        texture->Normalize();
}
