#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "FontFiles.h"

namespace sntext {

namespace {

// The Windows folder as UTF-8, "C:\Windows" when it cannot be asked for.
std::string WindowsFolder()
{
    wchar_t wide[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(wide, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return "C:\\Windows";
    char utf8[MAX_PATH * 3];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, int(length), utf8, sizeof utf8,
                                          nullptr, nullptr);
    return bytes > 0 ? std::string(utf8, size_t(bytes)) : std::string("C:\\Windows");
}

} // namespace

std::vector<std::string> SystemFallbackFaces()
{
    const std::string fonts = WindowsFolder() + "\\Fonts\\";
    return {
        fonts + "segoeui.ttf",
        fonts + "tahoma.ttf",
        fonts + "arial.ttf",
        fonts + "DejaVuSans.ttf",
        // Under Wine the host's files are on drive Z:.
        "Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf",
        "Z:\\usr\\share\\fonts\\TTF\\DejaVuSans.ttf",
        "Z:\\usr\\share\\fonts\\dejavu\\DejaVuSans.ttf",
        "Z:\\usr\\share\\fonts\\truetype\\liberation\\LiberationSans-Regular.ttf",
        "Z:\\usr\\share\\wine\\fonts\\tahoma.ttf",
    };
}

} // namespace sntext
