#pragma once

#include "elements/win32/DibSurface.h"

namespace Sarnic::Test {

// The bitmap a DIB surface selected into its device context, for tests (Windows only).
// Link sn_elements.
class DibSurfaceProbe {
public:
    static HBITMAP Bitmap(const DibSurface& s) { return s.bitmap_; }
};

} // namespace Sarnic::Test
