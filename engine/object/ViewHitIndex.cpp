#include "object/ViewHitIndex.h"

#include <algorithm>

#include "object/UIObject.h"

namespace Sarnic {

namespace {

// A child's rectangle and the bands [first, last) it covers.
struct Span {
    UIObject* child;
    Type::SNRect rect;
    uint32_t first;
    uint32_t last;
};

// An edge of a span as one number: the y (its sign bit flipped, so that the high half
// orders as the y does) above, the span's index and whether it is the bottom below.
uint64_t EdgeKey(int32_t y, size_t span, bool bottom)
{
    const uint64_t high = static_cast<uint32_t>(y) ^ 0x80000000u;
    return high << 32 | static_cast<uint64_t>(span) << 1 | (bottom ? 1u : 0u);
}

int32_t EdgeY(uint64_t key)
{
    return static_cast<int32_t>(static_cast<uint32_t>(key >> 32) ^ 0x80000000u);
}

} // namespace

bool ViewHitIndex::Ready(UIObject* last)
{
    if (state_ == State::Stale) {
        if (walks_ < kWalksBeforeBuild) {
            ++walks_;
            return false;
        }
        state_ = Build(last) ? State::Built : State::Declined;
    }
    return state_ == State::Built;
}

bool ViewHitIndex::Build(UIObject* last)
{
    edges_.clear();
    bandStart_.clear();
    entries_.clear();
    // Topmost first, so that each band lists its children in that order too.
    std::vector<Span> spans;
    for (UIObject* child = last; child; child = child->GetPrevSibling()) {
        const Type::SNRect rect = child->GetRect();
        // PtInRect holds for no point of these (sizes below 1, or edges that wrapped).
        if (rect.left < rect.right && rect.top < rect.bottom)
            spans.push_back(Span{child, rect, 0, 0});
    }
    // One sort of all tops and bottoms, then one sweep that numbers the distinct edges and
    // tells each span its first and last band.
    std::vector<uint64_t> keys;
    keys.reserve(2 * spans.size());
    // Bottom child first: the rows of a list come out in order, and need no sort.
    for (size_t i = spans.size(); i-- > 0;) {
        keys.push_back(EdgeKey(spans[i].rect.top, i, false));
        keys.push_back(EdgeKey(spans[i].rect.bottom, i, true));
    }
    const auto byY = [](uint64_t a, uint64_t b) { return a >> 32 < b >> 32; };
    if (!std::is_sorted(keys.begin(), keys.end(), byY))
        std::sort(keys.begin(), keys.end(), byY);
    for (const uint64_t key : keys) {
        const int32_t y = EdgeY(key);
        if (edges_.empty() || edges_.back() != y)
            edges_.push_back(y);
        Span& span = spans[static_cast<uint32_t>(key) >> 1];
        (key & 1 ? span.last : span.first) = static_cast<uint32_t>(edges_.size() - 1);
    }
    size_t total = 0;
    for (const Span& span : spans)
        total += span.last - span.first;
    if (total > kMaxEntriesPerChild * spans.size()) {
        edges_.clear();
        return false;
    }
    const size_t bands = edges_.empty() ? 0 : edges_.size() - 1;
    bandStart_.assign(bands + 1, 0);
    for (const Span& span : spans) {
        for (uint32_t band = span.first; band < span.last; ++band)
            ++bandStart_[band + 1];
    }
    for (size_t band = 1; band <= bands; ++band)
        bandStart_[band] += bandStart_[band - 1];

    entries_.resize(total);
    std::vector<uint32_t> next(bandStart_.begin(), bandStart_.end() - 1);
    for (const Span& span : spans) {
        for (uint32_t band = span.first; band < span.last; ++band)
            entries_[next[band]++] = Entry{span.child, span.rect.left, span.rect.right};
    }
    return true;
}

std::ptrdiff_t ViewHitIndex::BandOf(int32_t y) const
{
    if (edges_.empty() || y < edges_.front() || y >= edges_.back())
        return -1;
    // The last edge at or above y.
    return std::upper_bound(edges_.begin(), edges_.end(), y) - edges_.begin() - 1;
}

} // namespace Sarnic
