#include <snGraphic.h>
#include <snTextRender.h>

#include "elements/Text.h"

namespace Sarnic {

namespace {

// value x (scale + 1) / 256: 255 keeps the value, 0 clears it.
uint8_t Scale(uint8_t value, uint8_t scale)
{
    return static_cast<uint8_t>((value * (scale + 1)) >> 8);
}

} // namespace

Type::tagARGB TextDrawColor(Type::tagARGB color, uint8_t blendValue, uint8_t alpha)
{
    const uint8_t a = Scale(blendValue, alpha);
    const uint8_t faded = Scale(color.alpha, a);
    return Type::tagARGB(faded, Scale(Scale(color.red, a), faded),
                         Scale(Scale(color.green, a), faded), Scale(Scale(color.blue, a), faded));
}

// The text library keeps the glyphs inside the rectangle, so no clip is set here; an empty
// text is still handed over.
bool Text::Draw(snGraphicCanvas* canvas, const SNRect&, uint8_t alpha)
{
    const snGraphicRect rect{0, 0, GetSize().cx, GetSize().cy};
    const Type::tagARGB color = TextDrawColor(color_, GetBlendValue(), alpha);
    snDrawText(canvas, &rect, text_.c_str(), align_, color.Value(),
               font_.empty() ? kDefaultFontName : font_.c_str());
    return true;
}

} // namespace Sarnic
