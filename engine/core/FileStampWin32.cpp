/*
 * Stamps a file with its full path, size and last write time, taken from its attributes. The path
 * is made absolute first, and out is written only after the checks have passed.
 */
#include "core/FileStamp.h"

#include <string>

#include "core/Utf.h"
#include "platform/win32/WinApi.h"

namespace Sarnic {

namespace {

std::u16string FullPath(const std::u16string& path)
{
    // Without a buffer the call answers the length with the terminating null, later the length
    // without it: 5, then 4 for C:\a.
    const DWORD length = GetFullPathNameW(AsWide(path), 0, nullptr, nullptr);
    if (length == 0)
        return {};
    std::u16string out(length, u'\0');
    const DWORD written = GetFullPathNameW(AsWide(path), length,
                                           reinterpret_cast<wchar_t*>(out.data()), nullptr);
    // A result of length or more means the path outgrew the buffer between the two calls.
    if (written == 0 || written >= length)
        return {};
    out.resize(written);
    return out;
}

} // namespace

bool StampFile(const char* path, FileStamp& out)
{
    if (!path || !*path)
        return false;
    const std::u16string full = FullPath(ToWideChar(path));
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (full.empty() || !GetFileAttributesExW(AsWide(full), GetFileExInfoStandard, &facts) ||
        (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    out.path = ToMultiByte(full);
    out.size = (uint64_t(facts.nFileSizeHigh) << 32) | facts.nFileSizeLow;
    out.modified = int64_t((uint64_t(facts.ftLastWriteTime.dwHighDateTime) << 32) |
                           facts.ftLastWriteTime.dwLowDateTime);
    out.device = 0;
    out.node = 0;
    return true;
}

} // namespace Sarnic
