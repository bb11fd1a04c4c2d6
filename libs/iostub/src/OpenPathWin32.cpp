#include "OpenPath.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace IOStub {

namespace {

// UTF-16 for the wide file functions; empty when the text is not valid UTF-8.
std::wstring Widen(const char* utf8)
{
    int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (size <= 1)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, &wide[0], size);
    wide.resize(static_cast<size_t>(size - 1));
    return wide;
}

}  // namespace

std::FILE* OpenPath(const char* utf8Path, OpenMode mode)
{
    // The ANSI functions would mangle every name outside the system code page.
    std::wstring wide = Widen(utf8Path);
    if (wide.empty())
        return nullptr;
    return _wfopen(wide.c_str(), mode == OpenMode::Read ? L"rb" : L"wb");
}

}  // namespace IOStub
