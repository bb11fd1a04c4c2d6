// How a texture's (or canvas's) pixels are read: the decoded filter value.
#pragma once

#include "core/Pixel.h"
#include "snGraphic.h"

#include <cstdint>

namespace SnGraphic {

enum class FilterKind : uint8_t {
    Opaque = SN_GRAPHIC_FILTER_OPAQUE,
    Alpha = SN_GRAPHIC_FILTER_ALPHA,
    ColorKey = SN_GRAPHIC_FILTER_COLORKEY,
};

struct Filter {
    FilterKind kind = FilterKind::Alpha;
    uint32_t key = 0; // 0x00RRGGBB, used by ColorKey only

    // False for kinds this library does not know; out is then unchanged.
    static bool Decode(snGraphicFilter value, Filter& out)
    {
        const uint32_t kind = value >> 24;
        if (kind > SN_GRAPHIC_FILTER_COLORKEY)
            return false;
        out.kind = FilterKind(kind);
        out.key = value & kColorMask;
        return true;
    }

    // The pixel as it takes part in a draw.
    uint32_t Apply(uint32_t pixel) const
    {
        switch (kind) {
        case FilterKind::Opaque:
            return pixel | kAlphaMask;
        case FilterKind::ColorKey:
            return (pixel & kColorMask) == key ? 0 : pixel;
        case FilterKind::Alpha:
            break;
        }
        return pixel;
    }
};

} // namespace SnGraphic
