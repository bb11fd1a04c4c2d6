#pragma once

#include "elements/win32/TextServicesLibrary.h"

#include "core/SNData.h"
#include "elements/FontFormat.h"

namespace Sarnic::Windows {

// The character and paragraph formats of a field and their other forms: the font-format
// record, the script table, and the merge into the default format the host reports.
namespace CharFormat {

// The default character format: "Tahoma" at the point size of the system's message font,
// black (an explicit colour, not the automatic one), charset 178, no effects.
CHARFORMATW MakeDefault();
// The default paragraph format: left aligned, every other member 0.
PARAFORMAT2 MakeDefaultParagraph();
// A zeroed format of the size the text services expect from this host.
CHARFORMATW MakeEmpty();

CHARFORMATW FromRecord(const FontFormat& record);
FontFormat ToRecord(const CHARFORMATW& format);

// The keys "mask", "effect", "height", "offset", "color", "charset", "pitchfamily",
// "facename".
SNData ToTable(const CHARFORMATW& format);
// The same keys; missing ones count as 0 or the empty text. Without "mask" the format
// changes size, colour, face, offset, charset and the effects bold, italic, underline,
// strikeout and protection.
CHARFORMATW FromTable(const SNData& table);

// Copies what format's mask names (effects, colour, face, offset, charset, size) into
// stored, adding those bits to stored's mask.
void Merge(CHARFORMATW& stored, const CHARFORMATW& format);

} // namespace CharFormat

} // namespace Sarnic::Windows
