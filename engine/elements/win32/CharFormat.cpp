/*
 * Builds character and paragraph formats and converts character formats to and from the engine's
 * font record and the script table. The mask travels with the values throughout, since it says
 * which members count. Face names pass through SetFaceUnits and FaceOf, which keep them within the
 * fixed array, and Merge applies a partial format to a stored one, member by member.
 */
#include "elements/win32/CharFormat.h"

#include <cstring>
#include <initializer_list>

#include "core/Utf.h"

namespace Sarnic::Windows::CharFormat {

namespace {

// The size goes into cbSize, by which the text services tell the versions of the structure apart,
// so a different layout must stop the build.
static_assert(sizeof(CHARFORMATW) == 92, "the text services take the 92-byte format");
static_assert(sizeof(PARAFORMAT2) == 188, "the paragraph format is the whole PARAFORMAT2");
// FromRecord and ToRecord copy mask and effects bit for bit, without translation, so the engine's
// constants have to equal the Windows ones.
static_assert(CharFormatBits::kSize == CFM_SIZE && CharFormatBits::kColor == CFM_COLOR &&
                  CharFormatBits::kFace == CFM_FACE && CharFormatBits::kOffset == CFM_OFFSET &&
                  CharFormatBits::kCharset == CFM_CHARSET && CharFormatBits::kLink == CFM_LINK &&
                  CharFormatBits::kAutoColor == CFE_AUTOCOLOR,
              "the engine's names carry the Windows values");

// What a table changes when it names no mask: size, colour, face, offset, charset and the
// five effects bold, italic, underline, strikeout and protection.
constexpr DWORD kTableMask = 0xF800001F;
// One unit of the array is kept for the terminating null: 32 - 1 = 31 usable units.
constexpr uint32_t kFaceUnits = LF_FACESIZE - 1;
// ARABIC_CHARSET: the default field's character set.
constexpr BYTE kDefaultCharset = 178;

void SetFaceUnits(CHARFORMATW& format, const std::u16string& face)
{
    // Clearing the whole array supplies the terminator and wipes the old tail; otherwise "Arial"
    // written over "Tahoma" would read "Ariala".
    std::memset(format.szFaceName, 0, sizeof(format.szFaceName));
    const size_t units = face.size() < kFaceUnits ? face.size() : kFaceUnits;
    // wchar_t and char16_t are both two bytes on Windows, so the units can be copied as they are.
    // A name of 40 units is cut to 31.
    std::memcpy(format.szFaceName, face.data(), units * sizeof(wchar_t));
}

std::u16string FaceOf(const CHARFORMATW& format)
{
    // Takes all 31 units, then cuts at the first null. When there is none, find answers npos and
    // substr keeps the full 31.
    const std::u16string face(FromWide(format.szFaceName), kFaceUnits);
    return face.substr(0, face.find(u'\0'));
}

// The point size of the system's message font on this screen.
LONG MessageFontPoints()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return 8;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A positive height is a cell height; either sign gives the size in points here.
    const LONG height = metrics.lfMessageFont.lfHeight;
    // At 96 dots per inch a height of -12 gives 12 x 72 / 96 = 9 points. A resolution of 0 counts
    // as 96, which avoids dividing by zero.
    return MulDiv(height < 0 ? -height : height, 72, dpi ? dpi : 96);
}

// Sets or clears the given bit and leaves the others as they were.
void SetBit(DWORD& bits, DWORD bit, bool on)
{
    bits = on ? (bits | bit) : (bits & ~bit);
}

} // namespace

CHARFORMATW MakeEmpty()
{
    CHARFORMATW format{};
    format.cbSize = sizeof(format);
    return format;
}

CHARFORMATW MakeDefault()
{
    CHARFORMATW format = MakeEmpty();
    format.dwMask = kTableMask;
    // yHeight is in twentieths of a point, so 9 points become 180.
    format.yHeight = 20 * MessageFontPoints();
    format.bCharSet = kDefaultCharset;
    SetFaceUnits(format, u"Tahoma");
    return format;
}

PARAFORMAT2 MakeDefaultParagraph()
{
    PARAFORMAT2 format{};
    format.cbSize = sizeof(format);
    format.dwMask = 0x8001003F;
    format.wAlignment = PFA_LEFT;
    return format;
}

CHARFORMATW FromRecord(const FontFormat& record)
{
    CHARFORMATW format = MakeEmpty();
    format.dwMask = record.mask;
    format.dwEffects = record.effects;
    format.yHeight = record.height;
    format.yOffset = record.offset;
    format.crTextColor = record.color;
    format.bCharSet = record.charset;
    format.bPitchAndFamily = record.pitchAndFamily;
    SetFaceUnits(format, ToWideChar(record.face));
    return format;
}

FontFormat ToRecord(const CHARFORMATW& format)
{
    FontFormat record;
    record.mask = format.dwMask;
    record.effects = format.dwEffects;
    record.height = format.yHeight;
    record.offset = format.yOffset;
    record.color = format.crTextColor;
    record.charset = format.bCharSet;
    record.pitchAndFamily = format.bPitchAndFamily;
    record.SetFace(ToMultiByte(FaceOf(format)).c_str());
    return record;
}

SNData ToTable(const CHARFORMATW& format)
{
    SNData table = SNData::MakeTable();
    // Mask, effects and colour go out unsigned: as a signed number, a mask with its top bit set,
    // such as 0xF800001F, would turn negative.
    table["mask"] = SNData(static_cast<uint32_t>(format.dwMask));
    table["effect"] = SNData(static_cast<uint32_t>(format.dwEffects));
    table["height"] = SNData(static_cast<int32_t>(format.yHeight));
    table["offset"] = SNData(static_cast<int32_t>(format.yOffset));
    table["color"] = SNData(static_cast<uint32_t>(format.crTextColor));
    table["charset"] = SNData(static_cast<int32_t>(format.bCharSet));
    table["pitchfamily"] = SNData(static_cast<int32_t>(format.bPitchAndFamily));
    table["facename"] = SNData(ToMultiByte(FaceOf(format)));
    return table;
}

CHARFORMATW FromTable(const SNData& table)
{
    CHARFORMATW format = MakeEmpty();
    const SNData& mask = table.Find("mask");
    // Only a missing "mask" selects the default; an explicit 0 stays 0 and the format then changes
    // nothing. With the default mask a missing "height" still counts, as size 0, so a partial
    // table should name its own mask.
    format.dwMask = mask.IsNil() ? kTableMask : static_cast<DWORD>(mask.ToInteger());
    format.dwEffects = static_cast<DWORD>(table.Find("effect").ToInteger());
    format.yHeight = table.Find("height").ToInteger();
    format.yOffset = table.Find("offset").ToInteger();
    format.crTextColor = static_cast<COLORREF>(table.Find("color").ToInteger());
    // Keeps the low byte: 434 (0x1B2) becomes 178 (0xB2).
    format.bCharSet = static_cast<BYTE>(table.Find("charset").ToInteger() & 0xFF);
    format.bPitchAndFamily = static_cast<BYTE>(table.Find("pitchfamily").ToInteger() & 0xFF);
    SetFaceUnits(format, ToWideChar(table.Find("facename").ToString()));
    return format;
}

void Merge(CHARFORMATW& stored, const CHARFORMATW& format)
{
    const DWORD mask = format.dwMask;
    // An effect named in the mask is copied whether on or off: bold in the mask but not in the
    // effects clears stored bold. An effect outside the mask keeps its stored state.
    for (DWORD effect : {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT, CFM_PROTECTED,
                         CFM_LINK}) {
        if (mask & effect) {
            stored.dwMask |= effect;
            SetBit(stored.dwEffects, effect, (format.dwEffects & effect) != 0);
        }
    }
    if (mask & CFM_COLOR) {
        stored.dwMask |= CFM_COLOR;
        // The automatic-colour flag has no mask bit of its own and goes with the colour. Were it
        // left set, a newly merged explicit colour would not show.
        SetBit(stored.dwEffects, CFE_AUTOCOLOR, (format.dwEffects & CFE_AUTOCOLOR) != 0);
        stored.crTextColor = format.crTextColor;
    }
    if (mask & CFM_FACE) {
        stored.dwMask |= CFM_FACE;
        // Going through FaceOf and SetFaceUnits copies the name up to its null and clears what was
        // stored behind it.
        SetFaceUnits(stored, FaceOf(format));
    }
    if (mask & CFM_OFFSET) {
        stored.dwMask |= CFM_OFFSET;
        stored.yOffset = format.yOffset;
    }
    if (mask & CFM_CHARSET) {
        stored.dwMask |= CFM_CHARSET;
        stored.bCharSet = format.bCharSet;
    }
    if (mask & CFM_SIZE) {
        stored.dwMask |= CFM_SIZE;
        stored.yHeight = format.yHeight;
    }
}

} // namespace Sarnic::Windows::CharFormat
