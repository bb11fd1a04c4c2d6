// Font definitions read from a font element (docs/font-element.md).
#pragma once

#include <string>
#include <vector>

#include "Font.h"
#include "snOrvix.h"

namespace sntext {

struct FontDefinition {
    std::string name;
    std::string file; // as written; empty: the system face
    int faceIndex = 0;
    FontStyle style;
};

// Pixel size of a font without a usable "size", and the largest accepted.
constexpr int kDefaultPixelSize = 13;
constexpr int kMaxPixelSize = 512;

// The definitions in `element`: itself when it is named "Font" or has a "name" attribute,
// then each child named "Font", in document order. Values that cannot be used are reported
// on the debug output and replaced by their defaults; a definition without a name is
// reported and skipped.
std::vector<FontDefinition> ReadFontElement(const snOrvixTag* element);

} // namespace sntext
