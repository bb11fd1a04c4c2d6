/*
 * Drops a leading byte-order mark, then goes through UTF-16 so that only AnsiFromWide differs
 * between platforms.
 */
#include "snluadb/AnsiText.h"

#include <cstring>

#include "core/Utf.h"

namespace SnLuaDb {

std::string ToAnsiText(const char* utf8, size_t length)
{
    if (length >= 3 && std::memcmp(utf8, "\xEF\xBB\xBF", 3) == 0) {
        utf8 += 3;
        length -= 3;
    }
    return AnsiFromWide(Sarnic::ToWideChar(std::string(utf8, length)));
}

} // namespace SnLuaDb
