/*
 * Loads a glyph, thickens its outline where bold is synthetic, renders it and copies the pixels
 * out. The copy is needed because the face has a single glyph slot, which the next load
 * overwrites. Any synthetic slant is already in the loaded outline, since FreeType applies the
 * face's transform while loading.
 */
#include <algorithm>
#include <cstddef>

#include "GlyphCache.h"

#include FT_BITMAP_H
#include FT_OUTLINE_H

#include "FreeTypeLibrary.h"

namespace sntext {

namespace {

// Light hinting keeps the designed advances (HarfBuzz positions the glyphs) and only
// snaps heights to the pixel grid.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

// Gray bitmaps come straight from FreeType; others (mono) are converted to 0..255.
bool CopyCoverage(const FT_Bitmap& source, GlyphBitmap& glyph)
{
    FT_Bitmap gray;
    // Initialised even when no conversion follows, because FT_Bitmap_Done runs on it either way.
    FT_Bitmap_Init(&gray);
    const FT_Bitmap* bitmap = &source;
    int scale = 1;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) {
        if (FT_Bitmap_Convert(FreeTypeLibrary(), &source, &gray, 1) != 0) {
            FT_Bitmap_Done(FreeTypeLibrary(), &gray);
            return false;
        }
        bitmap = &gray;
        // Stretches the grey levels to 0..255: two levels give a factor of 255, sixteen give 17.
        scale = gray.num_grays > 1 ? 255 / (gray.num_grays - 1) : 255;
    }
    glyph.width = int(bitmap->width);
    glyph.height = int(bitmap->rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        // Source rows may be padded, so they advance by pitch; the output is packed at exactly
        // width bytes.
        const unsigned char* row = bitmap->buffer + ptrdiff_t(y) * bitmap->pitch;
        uint8_t* out = glyph.coverage.data() + size_t(y) * size_t(glyph.width);
        for (int x = 0; x < glyph.width; ++x)
            out[x] = uint8_t(std::min(int(row[x]) * scale, 255));
    }
    FT_Bitmap_Done(FreeTypeLibrary(), &gray);
    return true;
}

} // namespace

GlyphBitmap RasteriseGlyph(const Font& font, uint32_t glyphId)
{
    GlyphBitmap glyph;
    FT_Face face = font.Face();
    if (FT_Load_Glyph(face, glyphId, kLoadFlags) != 0)
        return glyph;
    FT_GlyphSlot slot = face->glyph;
    // Emboldening changes the outline, so it must come before rendering.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && font.SyntheticBoldStrength() > 0) {
        const FT_Pos strength = FT_Pos(font.SyntheticBoldStrength());
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    if (!CopyCoverage(slot->bitmap, glyph))
        return GlyphBitmap();
    // Rendering sets these offsets, so they are read after it.
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    return glyph;
}

} // namespace sntext
