// A texture: pixels with a filter, a drawing mode and optional slices (source rectangles).
#pragma once

#include "core/Filter.h"
#include "core/PixelBuffer.h"
#include "core/Rect64.h"
#include "snGraphic.h"

#include <cstdint>
#include <vector>

namespace SnGraphic {

enum class ModeKind : int32_t {
    Stretch = SN_GRAPHIC_MODE_STRETCH,
    NineGrid = SN_GRAPHIC_MODE_NINEGRID,
    Tile = SN_GRAPHIC_MODE_TILE,
    Center = SN_GRAPHIC_MODE_CENTER,
};

// Insets of the nine-grid mode, never negative.
struct Insets {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct Mode {
    ModeKind kind = ModeKind::Stretch;
    Insets insets;

    // False for kinds this library does not know; out is then unchanged.
    static bool Decode(const snGraphicMode& record, Mode& out);
};

class Texture {
public:
    // Null when the size is refused or memory is short.
    static Texture* Create(int32_t width, int32_t height);
    // A texture with source's pixels (shared unless source is locked, when they may be
    // changing: then copied), filter, mode and slices. Null when memory is short.
    static Texture* Share(const Texture& source);
    // The texture behind a handle, or null for null and for handles of other kinds.
    static Texture* FromHandle(snGraphicTexture* handle);
    snGraphicTexture* Handle() { return reinterpret_cast<snGraphicTexture*>(this); }

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const PixelBuffer& Pixels() const { return pixels_; }
    // Whoever holds a lock may change any pixel, so the cached opacity is forgotten and
    // shared pixels are copied first.
    bool Lock(const Rect64& rect, snGraphicLock& out);
    bool Unlock();

    const Filter& GetFilter() const { return filter_; }
    void SetFilter(const Filter& filter) { filter_ = filter; }
    const Mode& GetMode() const { return mode_; }
    void SetMode(const Mode& mode) { mode_ = mode; }

    // False (nothing changed) for a count above the maximum.
    bool SetSlices(int32_t count, const snGraphicRect* slices);
    // False (nothing changed) for an index out of range.
    bool SetCurrentSlice(int32_t index);
    // The pixels a draw reads: the explicit source, else the current slice, else the
    // whole texture; always cut to the texture (possibly empty).
    Rect64 SourceRect(const snGraphicRect* explicitSource) const;

    // Both change pixels: shared ones are copied first (nothing happens when memory is
    // short).
    void Translate(uint32_t from, uint32_t to);
    void Normalize();

    // True when every pixel draws with alpha 255 under the current filter, so that a
    // draw at full alpha may copy instead of blend.
    bool DrawsOpaque() const;

private:
    enum class Opacity : uint8_t { Unknown, Opaque, Mixed };

    Texture() = default;

    uint32_t magic_ = 0;
    PixelBuffer pixels_;
    Filter filter_;
    Mode mode_;
    std::vector<snGraphicRect> slices_;
    int32_t currentSlice_ = 0;
    mutable Opacity opacity_ = Opacity::Unknown;
};

} // namespace SnGraphic
