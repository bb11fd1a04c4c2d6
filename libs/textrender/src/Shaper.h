// HarfBuzz shaping of one paragraph, with a cache for strings drawn again and again.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Font.h"

namespace sntext {

// Positions in 26.6 pixels; cluster is the index of the first code point of the glyph's
// cluster in the shaped text. Glyphs are in visual order, left to right.
struct ShapedGlyph {
    uint32_t glyphId = 0;
    uint32_t cluster = 0;
    int32_t xAdvance = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;
};

using ShapedRun = std::vector<ShapedGlyph>;

struct ShapingCacheStats {
    uint64_t hits = 0;
    uint64_t shaped = 0;
};

class ShapingCache {
public:
    // The glyphs of `text` in `font`, shaped once and then served from the cache.
    std::shared_ptr<const ShapedRun> Shape(const Font& font, const std::u32string& text);

    ShapingCacheStats Stats() const { return counters_; }
    void Clear();

private:
    using Key = std::pair<uint64_t, std::u32string>;
    struct Entry {
        Key key;
        std::shared_ptr<const ShapedRun> run;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const
        {
            return std::hash<std::u32string>()(key.second) ^ std::hash<uint64_t>()(key.first);
        }
    };

    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    ShapingCacheStats counters_;
};

// The process's shaping cache.
ShapingCache& TheShapingCache();

// Shapes without caching.
ShapedRun ShapeText(const Font& font, const std::u32string& text);

} // namespace sntext
