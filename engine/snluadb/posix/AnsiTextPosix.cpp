/*
 * Converts wide text by handing it unchanged to Sarnic::ToMultiByte.
 */
#include "core/Utf.h"
#include "snluadb/AnsiText.h"

namespace SnLuaDb {

std::string AnsiFromWide(const std::u16string& text)
{
    return Sarnic::ToMultiByte(text);
}

} // namespace SnLuaDb
