#pragma once

#include <cstdint>
#include <vector>

namespace snrender {

// The stb codecs behind PngFile, in memory only: RGBA bytes to a PNG file's bytes and
// back. Empty results on failure.
std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height);
std::vector<uint8_t> DecodePng(const uint8_t* bytes, int length, int& width, int& height);

} // namespace snrender
