/*
 * Blends the glyphs and underlines of laid-out lines into a pixel target. PaintText splits the
 * colour once and skips lines above or below the clip; PaintLine skips glyphs beside it before
 * asking the glyph cache, then blends each coverage bitmap at its pen position.
 */
#include "TextPainter.h"

#include "CoverageBlender.h"
#include "GlyphCache.h"

namespace sntext {

namespace {

// Glyph ink may reach outside the line box (accents, descenders of script faces).
int64_t InkMargin(const TextLayout& layout) { return layout.lineHeight; }

// Rounds to the nearest pixel, halves upwards: 31 gives 0, 32 gives 1, -33 gives -1.
int64_t RoundPixels(int64_t value26) { return (value26 + 32) >> 6; }

void PaintLine(const LaidLine& line, const Font& font, const PremultipliedColor& color,
               const PixelTarget& target)
{
    GlyphCache& cache = TheGlyphCache();
    for (const PlacedGlyph& placed : line.glyphs) {
        const int64_t penX = line.left + RoundPixels(placed.x);
        // Glyph offsets count upwards but rows count downwards, hence the subtraction.
        const int64_t penY = line.baseline - RoundPixels(placed.y);
        // Glyphs far left or right of the clip are never rasterised.
        if (penX > target.clip.right + font.Style().pixelSize ||
            penX < target.clip.left - 2 * int64_t(font.Style().pixelSize))
            continue;
        const GlyphBitmap& glyph = cache.Get(font, placed.glyphId);
        if (glyph.coverage.empty())
            continue;
        BlendCoverage(target, penX + glyph.left, penY - glyph.top, glyph.coverage.data(),
                      glyph.width, glyph.height, color);
    }
    // Drawn from the line's width, so it also runs under spaces and the ellipsis.
    if (font.Style().underline && line.width > 0) {
        const int64_t top = line.baseline + font.UnderlineOffset();
        BlendRect(target, {line.left, top, line.left + line.width, top + font.UnderlineThickness()},
                  color);
    }
}

} // namespace

void PaintText(const TextLayout& layout, const Font& font, uint32_t color,
               const PixelTarget& target)
{
    const PremultipliedColor split = SplitColor(color);
    if (split.a == 0 || target.clip.Empty())
        return;
    const int64_t margin = InkMargin(layout);
    for (const LaidLine& line : layout.lines) {
        const int64_t top = line.baseline - layout.ascent;
        // The same one-line margin as in LineIsShown, so a line laid out without glyphs for this
        // clip is skipped here as well.
        if (top + layout.lineHeight + margin <= target.clip.top ||
            top - margin >= target.clip.bottom)
            continue;
        PaintLine(line, font, split, target);
    }
}

} // namespace sntext
