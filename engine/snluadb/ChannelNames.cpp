/*
 * Appends the process id at a fixed width, so both sides of the channel form the same name: 4660
 * gives "0x00001234".
 */
#include "snluadb/ChannelNames.h"

namespace SnLuaDb {

std::u16string ProcessIdSuffix(uint32_t processId)
{
    static const char16_t digits[] = u"0123456789abcdef";
    std::u16string suffix = u"0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        suffix += digits[(processId >> shift) & 0xF];
    return suffix;
}

std::u16string EventName(const char16_t* base, uint32_t processId)
{
    return std::u16string(base) + ProcessIdSuffix(processId);
}

} // namespace SnLuaDb
