/*
 * Turns a string into positioned glyphs with HarfBuzz and keeps recent results by font and text.
 * The cache holds its runs in a list ordered by use and finds them through a hash index of
 * iterators into that list, so the two are changed together. Runs are handed out as shared
 * pointers to const, so a caller can go on using one after the cache has dropped it.
 */
#include "Shaper.h"

namespace sntext {

namespace {
// Distinct strings kept; a user interface shows far fewer at once.
constexpr size_t kMaxCachedRuns = 1024;
// Longer paragraphs are shaped every time rather than crowding out the labels.
constexpr size_t kMaxCachedLength = 1024;

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
} // namespace

ShapedRun ShapeText(const Font& font, const std::u32string& text)
{
    ShapedRun run;
    if (text.empty())
        return run;
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                        int(text.size()), 0, int(text.size()));
    // Direction, script and language are guessed from the buffer's contents, so this comes after
    // the text is added and before shaping.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.Shaping(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const int32_t boldExtra = int32_t(font.SyntheticBoldStrength());
    run.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& glyph = run[i];
        glyph.glyphId = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        // Glyphs without an advance, such as combining marks, get no bold widening and so do not
        // push the following glyphs away.
        glyph.xAdvance = positions[i].x_advance + (positions[i].x_advance > 0 ? boldExtra : 0);
        glyph.xOffset = positions[i].x_offset;
        glyph.yOffset = positions[i].y_offset;
    }
    return run;
}

std::shared_ptr<const ShapedRun> ShapingCache::Shape(const Font& font, const std::u32string& text)
{
    if (text.size() > kMaxCachedLength) {
        ++counters_.shaped;
        return std::make_shared<const ShapedRun>(ShapeText(font, text));
    }
    Key key{font.Id(), text};
    auto found = index_.find(key);
    if (found != index_.end()) {
        ++counters_.hits;
        // Splicing moves the node without invalidating iterators, so the index needs no update.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->run;
    }
    ++counters_.shaped;
    auto run = std::make_shared<const ShapedRun>(ShapeText(font, text));
    entries_.push_front(Entry{key, run});
    index_.emplace(std::move(key), entries_.begin());
    if (entries_.size() > kMaxCachedRuns) {
        // One entry was added, so dropping one restores the limit. The index goes first because
        // its key is read from the list node.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return run;
}

void ShapingCache::Clear()
{
    entries_.clear();
    index_.clear();
    counters_ = ShapingCacheStats();
}

ShapingCache& TheShapingCache()
{
    static ShapingCache cache;
    return cache;
}

} // namespace sntext
