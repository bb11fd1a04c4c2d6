#pragma once

#include <string>

#include <snTextRender.h>

#include "ElementMarkup.h"
#include "elements/Text.h"

namespace Sarnic::Test {

// U+2588 FULL BLOCK: it covers whole pixels, so fully covered pixels carry the exact colour.
inline constexpr char kFullBlock[] = "\xE2\x96\x88";
inline constexpr char kLargeFontName[] = "elem.large";

inline void RegisterFont(const std::string& name, int size)
{
    const std::string markup = "<Font name=\"" + name + "\" file=\"" SN_FIXTURES_DIR
                               "/fonts/DejaVuSans.ttf\" size=\"" + std::to_string(size) + "\"/>";
    snRegisterFont(ElementMarkup(markup).Root());
}

// The default font and a larger one, from the fixture face (fonts stay for the process).
inline void RegisterTextTestFonts()
{
    RegisterFont(kDefaultFontName, 13);
    RegisterFont(kLargeFontName, 20);
}

} // namespace Sarnic::Test
