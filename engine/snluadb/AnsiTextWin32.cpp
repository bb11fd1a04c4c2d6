/*
 * Converts UTF-16 to the ANSI code page with two WideCharToMultiByte calls, one to measure and one
 * to fill.
 */
#include "platform/win32/WinApi.h"

#include "snluadb/AnsiText.h"

namespace SnLuaDb {

std::string AnsiFromWide(const std::u16string& text)
{
    // WideCharToMultiByte fails on a length of zero, so empty text returns early.
    if (text.empty())
        return std::string();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int units = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string ansi(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, units, ansi.data(), bytes, nullptr, nullptr);
    return ansi;
}

} // namespace SnLuaDb
