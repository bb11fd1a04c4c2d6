// The process's FreeType library instance, made on first use.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace sntext {

// Null when FreeType could not start.
FT_Library FreeTypeLibrary();

} // namespace sntext
