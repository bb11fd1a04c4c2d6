#include "GlyphCache.h"

namespace sntext {

namespace {
// Enough for several thousand glyphs of user-interface sizes; older glyphs go first.
constexpr size_t kMaxCacheBytes = 8u << 20;
constexpr size_t kEntryOverhead = sizeof(GlyphBitmap) + 64;
} // namespace

const GlyphBitmap& GlyphCache::Get(const Font& font, uint32_t glyphId)
{
    const Key key{font.Id(), glyphId};
    auto found = index_.find(key);
    if (found != index_.end()) {
        ++counters_.hits;
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->bitmap;
    }
    ++counters_.rasterised;
    entries_.push_front(Entry{key, RasteriseGlyph(font, glyphId)});
    index_[key] = entries_.begin();
    bytes_ += entries_.front().bitmap.coverage.size() + kEntryOverhead;
    Evict();
    return entries_.front().bitmap;
}

void GlyphCache::Evict()
{
    // The newest entry always stays: the caller is about to use it.
    while (bytes_ > kMaxCacheBytes && entries_.size() > 1) {
        const Entry& oldest = entries_.back();
        bytes_ -= oldest.bitmap.coverage.size() + kEntryOverhead;
        index_.erase(oldest.key);
        entries_.pop_back();
    }
}

void GlyphCache::Clear()
{
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    counters_ = GlyphCacheStats();
}

GlyphCache& TheGlyphCache()
{
    static GlyphCache cache;
    return cache;
}

} // namespace sntext
