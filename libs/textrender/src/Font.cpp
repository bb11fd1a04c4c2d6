/*
 * Opens one face twice over the same bytes: FreeType gets it for drawing, HarfBuzz for
 * positioning, both at the same pixel size. Create runs Open and then ReadMetrics, which needs the
 * size Open has set. Both libraries read the bytes in place, so the font shares ownership of them.
 * When Open fails halfway, the destructor releases whatever was already made.
 */
#include "Font.h"

#include <algorithm>

#include <hb-ot.h>

#include "FreeTypeLibrary.h"

namespace sntext {

namespace {

uint64_t g_nextFontId = 1;

// Synthetic styles: outlines grow by 1/24 of the size for bold (what FreeType's own
// FT_GlyphSlot_Embolden uses), and lean by 0.2 for italic.
constexpr int kBoldDivisor = 24;
constexpr FT_Fixed kItalicShear = 0x3333;

// Rounds 26.6 fixed point up to whole pixels: 64 gives 1, 65 gives 2.
int CeilPixels(FT_Pos value) { return int((value + 63) >> 6); }

} // namespace

std::unique_ptr<Font> Font::Create(std::shared_ptr<const FontBytes> bytes, int faceIndex,
                                   const FontStyle& style)
{
    if (!bytes || bytes->empty() || !FreeTypeLibrary())
        return nullptr;
    std::unique_ptr<Font> font(new Font());
    font->style_ = style;
    font->bytes_ = std::move(bytes);
    if (!font->Open(faceIndex))
        return nullptr;
    font->id_ = g_nextFontId++;
    font->ReadMetrics();
    return font;
}

bool Font::Open(int faceIndex)
{
    if (FT_New_Memory_Face(FreeTypeLibrary(), bytes_->data(), FT_Long(bytes_->size()),
                           FT_Long(faceIndex), &face_) != 0) {
        face_ = nullptr;
        return false;
    }
    // Scalable faces only: bitmap-only fonts cannot be sized freely.
    if (!FT_IS_SCALABLE(face_) || FT_Set_Pixel_Sizes(face_, 0, FT_UInt(style_.pixelSize)) != 0)
        return false;

    // Slant only a face that is not italic already, or it would lean twice.
    if (style_.italic && !(face_->style_flags & FT_STYLE_FLAG_ITALIC)) {
        FT_Matrix shear = {0x10000, kItalicShear, 0, 0x10000};
        FT_Set_Transform(face_, &shear, nullptr);
    }
    // At 13 pixels this is 13 * 64 / 24 = 34, about half a pixel.
    if (style_.bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD))
        boldStrength_ = std::max<int64_t>(int64_t(style_.pixelSize) * 64 / kBoldDivisor, 1);

    blob_ = hb_blob_create(reinterpret_cast<const char*>(bytes_->data()),
                           unsigned(bytes_->size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hbFace_ = hb_face_create(blob_, unsigned(faceIndex));
    shaping_ = hb_font_create(hbFace_);
    hb_ot_font_set_funcs(shaping_);
    const int scale = style_.pixelSize * 64; // positions come out in 26.6 pixels
    hb_font_set_scale(shaping_, scale, scale);
    // HarfBuzz returns an empty face rather than null for unreadable bytes, so the glyph count is
    // the test.
    return hb_face_get_glyph_count(hbFace_) > 0;
}

void Font::ReadMetrics()
{
    const FT_Size_Metrics& m = face_->size->metrics;
    ascent_ = std::max(CeilPixels(m.ascender), 1);
    descent_ = std::max(CeilPixels(-m.descender), 0);
    // A face may declare less than its own ascent plus descent; the larger value keeps lines from
    // overlapping.
    lineHeight_ = std::max(CeilPixels(m.height), ascent_ + descent_);
    const FT_Pos position = FT_MulFix(face_->underline_position, m.y_scale);
    const FT_Pos thickness = FT_MulFix(face_->underline_thickness, m.y_scale);
    underlineThickness_ = std::max(int((thickness + 32) >> 6), 1);
    // underline_position is the centre of the line, negative below the baseline.
    underlineOffset_ = std::max(int((-position + 32) >> 6) - underlineThickness_ / 2, 1);
}

Font::~Font()
{
    // Members are destroyed after this body, so bytes_ outlives the faces that read it.
    if (shaping_)
        hb_font_destroy(shaping_);
    if (hbFace_)
        hb_face_destroy(hbFace_);
    if (blob_)
        hb_blob_destroy(blob_);
    if (face_)
        FT_Done_Face(face_);
}

} // namespace sntext
