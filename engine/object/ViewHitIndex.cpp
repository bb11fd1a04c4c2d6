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

uint32_t EdgeIndex(const std::vector<int32_t>& edges, int32_t y)
{
    return static_cast<uint32_t>(std::lower_bound(edges.begin(), edges.end(), y) - edges.begin());
}

} // namespace

bool ViewHitIndex::Ready(UIObject* last)
{
    switch (state_) {
    case State::Stale:
        state_ = State::QueriedOnce;
        return false;
    case State::QueriedOnce:
        state_ = Build(last) ? State::Built : State::Declined;
        return state_ == State::Built;
    case State::Built:
        return true;
    case State::Declined:
        return false;
    }
    return false;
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
        if (rect.left >= rect.right || rect.top >= rect.bottom)
            continue;
        spans.push_back(Span{child, rect, 0, 0});
        edges_.push_back(rect.top);
        edges_.push_back(rect.bottom);
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

    size_t total = 0;
    for (Span& span : spans) {
        span.first = EdgeIndex(edges_, span.rect.top);
        span.last = EdgeIndex(edges_, span.rect.bottom);
        total += span.last - span.first;
    }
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
