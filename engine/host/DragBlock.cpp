/*
 * Lays out a drag's bytes in one vector: a header written field by field at fixed byte offsets,
 * then the text and its closing zero.
 */
#include "host/DragBlock.h"

#include <cstring>

namespace Sarnic {

namespace {

void PutLittleEndian(std::vector<uint8_t>& block, size_t offset, uint32_t value)
{
    // Shifts make the byte order independent of the processor: 0x07345FB9 is stored as B9 5F 34
    // 07.
    for (int i = 0; i < 4; ++i)
        block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

std::vector<uint8_t> DragBlock::Build(const char* text)
{
    const size_t textBytes = text ? std::strlen(text) : 0;
    // Zero-filled: the reserved fields and the terminating zero.
    std::vector<uint8_t> block(kHeaderSize + textBytes + 1, 0);
    PutLittleEndian(block, 0, kKind);
    PutLittleEndian(block, 8, kHeaderSize);
    PutLittleEndian(block, 24, kTag);
    if (textBytes != 0)
        std::memcpy(block.data() + kHeaderSize, text, textBytes);
    return block;
}

} // namespace Sarnic
