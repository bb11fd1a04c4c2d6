// Rendered glyph coverage, kept per font (face, size and style) and glyph id so that
// drawing the same text again rasterises nothing.
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "Font.h"

namespace sntext {

// 8-bit coverage, rows of `width` bytes; `left`/`top` place it from the pen position
// (top is upwards from the baseline, as FreeType gives it).
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

struct GlyphCacheStats {
    uint64_t hits = 0;
    uint64_t rasterised = 0;
};

class GlyphCache {
public:
    // The glyph's coverage, rasterised on first use. The reference stays valid until the
    // next call.
    const GlyphBitmap& Get(const Font& font, uint32_t glyphId);

    GlyphCacheStats Stats() const { return counters_; }
    void Clear();

private:
    using Key = std::pair<uint64_t, uint32_t>;
    struct KeyHash {
        size_t operator()(const Key& key) const
        {
            return std::hash<uint64_t>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
        }
    };
    struct Entry {
        Key key;
        GlyphBitmap bitmap;
    };

    void Evict();

    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    size_t bytes_ = 0;
    GlyphCacheStats counters_;
};

// The process's glyph cache.
GlyphCache& TheGlyphCache();

// Rasterises one glyph (GlyphRasteriser.cpp); an empty bitmap when the glyph has no ink
// or cannot be loaded.
GlyphBitmap RasteriseGlyph(const Font& font, uint32_t glyphId);

} // namespace sntext
