#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace snrender {

// A picture as straight (not premultiplied) RGBA bytes, row after row, no padding.
struct RgbaImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels; // width * height * 4 bytes

    const uint8_t* At(int32_t x, int32_t y) const
    {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) * 4;
    }
};

} // namespace snrender
