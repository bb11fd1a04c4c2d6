#pragma once

#include "RgbaImage.h"

namespace snrender {

// Both take UTF-8 paths (the stream library opens them) and answer false when the file
// cannot be written or read, or does not hold a PNG picture.
bool WritePng(const char* path, const RgbaImage& image);
bool ReadPng(const char* path, RgbaImage& image);

} // namespace snrender
