#pragma once

#include <cstdint>
#include <vector>

namespace Sarnic {

// The data a drag offers: a 32-byte little-endian header followed by the text and one zero
// byte (just the zero byte without a text). Drop targets that know the clipboard format
// "RW_OLE_DRAG_DROP_FORMAT" read it; the header's values are fixed by them:
//
//   offset  0  5            offset 16  0
//   offset  4  0 (reserved) offset 20  0
//   offset  8  32: where the text starts   offset 24  0x07345FB9 (tag)
//   offset 12  0            offset 28  0 (reserved)
class DragBlock {
public:
    static constexpr uint32_t kHeaderSize = 32;
    static constexpr uint32_t kKind = 5;
    static constexpr uint32_t kTag = 0x07345FB9;

    // The block for the text (UTF-8 bytes as given, up to its terminating zero), or for
    // no text when it is null.
    static std::vector<uint8_t> Build(const char* text);
};

} // namespace Sarnic
