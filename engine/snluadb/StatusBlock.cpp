/*
 * Reads and writes the fields of the status block: the status in byte 0, then a source text and a
 * 16-bit line at fixed offsets. The constructor drops a view smaller than kSize, and without a
 * view reads give kIdle, empty text or 0 and writes change nothing.
 */
#include "snluadb/StatusBlock.h"

#include <cstring>

namespace SnLuaDb {

StatusBlock::StatusBlock(uint8_t* view, size_t size) : view_(size >= kSize ? view : nullptr) {}

int8_t StatusBlock::ReadStatus() const
{
    return view_ ? static_cast<int8_t>(view_[0]) : kIdle;
}

void StatusBlock::WriteStatus(int8_t status)
{
    if (view_)
        view_[0] = static_cast<uint8_t>(status);
}

bool StatusBlock::WriteSource(const char* text)
{
    const size_t length = std::strlen(text);
    // A source that is too long is refused whole, leaving the earlier text in place.
    if (!view_ || length > kMaxSource)
        return false;
    uint8_t* source = view_ + kSourceOffset;
    for (size_t i = 0; i < length; ++i)
        source[i] = static_cast<uint8_t>(text[i] == '\\' ? '/' : text[i]);
    // A source of exactly kMaxSource bytes ends where the line begins; WriteLine follows.
    source[length] = 0;
    return true;
}

void StatusBlock::WriteLine(uint16_t line)
{
    if (!view_)
        return;
    view_[kLineOffset] = static_cast<uint8_t>(line & 0xFF);
    view_[kLineOffset + 1] = static_cast<uint8_t>(line >> 8);
}

std::string StatusBlock::ReadSource() const
{
    if (!view_)
        return std::string();
    const char* source = reinterpret_cast<const char*>(view_ + kSourceOffset);
    size_t length = 0;
    // The bound matters for a source of full length, whose ending 0 WriteLine may have
    // overwritten.
    while (length < kMaxSource && source[length] != 0)
        ++length;
    return std::string(source, length);
}

uint16_t StatusBlock::ReadLine() const
{
    if (!view_)
        return 0;
    return static_cast<uint16_t>(view_[kLineOffset] | (view_[kLineOffset + 1] << 8));
}

} // namespace SnLuaDb
