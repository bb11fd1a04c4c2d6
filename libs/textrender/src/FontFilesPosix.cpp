/*
 * Lists fixed paths of common sans-serif faces on Linux and macOS, in the order to try them.
 * Nothing here checks that a path exists; the registry reads them until one yields a usable font.
 */
#include "FontFiles.h"

namespace sntext {

std::vector<std::string> SystemFallbackFaces()
{
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", // Debian, Ubuntu
        "/usr/share/fonts/TTF/DejaVuSans.ttf",             // Arch
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",          // Fedora
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
        "/System/Library/Fonts/Helvetica.ttc",
    };
}

} // namespace sntext
