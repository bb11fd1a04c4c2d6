#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Geometry.h"

namespace Sarnic {

class UIObject;

// Finds the children of one view whose rectangles hold a point without testing every child,
// for views with many children (a list of thousands of rows). The tops and bottoms of the
// children's rectangles cut the y axis into bands; each band lists the children that cover it,
// topmost first, with their left and right edges.
//
// The index copies the rectangles: the view marks it stale at every change of its children's
// order, membership, position or size. After a change the view walks the chain as before,
// and builds the bands only once the walks since the change have cost about as much as a
// build: a view that changes between every few queries never pays much more than the walks.
class ViewHitIndex {
public:
    // Fewest children worth indexing: below, the walk costs about as much as the search.
    static constexpr size_t kMinChildren = 64;
    // Most band entries per child: children stacked on each other (each covering the bands
    // of many others) would make the bands grow with the square of their number; then the
    // view walks instead.
    static constexpr size_t kMaxEntriesPerChild = 4;

    // Walks after a change before the bands are built: a build of a list's bands costs about
    // as much as 8 walks over its rows (ViewBench, 10,000 rows).
    static constexpr uint32_t kWalksBeforeBuild = 8;

    // The children changed: forget the bands.
    void Invalidate()
    {
        state_ = State::Stale;
        walks_ = 0;
    }
    // Whether the bands answer for the chain that ends at last (its topmost child); builds
    // them after kWalksBeforeBuild answers that it does not.
    bool Ready(UIObject* last);
    // The topmost child whose rectangle holds the point and for which accept (the child's
    // own hit test) answers true; null for none.
    template <typename Accept>
    UIObject* Topmost(const Type::SNPoint& point, Accept accept) const;

private:
    enum class State : uint8_t { Stale, Built, Declined };

    struct Entry {
        UIObject* child;
        int32_t left;
        int32_t right;
    };

    // False (bands empty) when the entries would pass kMaxEntriesPerChild per child.
    bool Build(UIObject* last);
    // The band holding y, or -1 above the first top and below the last bottom.
    std::ptrdiff_t BandOf(int32_t y) const;

    State state_ = State::Stale;
    uint32_t walks_ = 0;
    // Distinct tops and bottoms, ascending: band i is [edges_[i], edges_[i + 1]).
    std::vector<int32_t> edges_;
    // Band i's entries are entries_[bandStart_[i]] up to entries_[bandStart_[i + 1]].
    std::vector<uint32_t> bandStart_;
    std::vector<Entry> entries_;
};

template <typename Accept>
UIObject* ViewHitIndex::Topmost(const Type::SNPoint& point, Accept accept) const
{
    const std::ptrdiff_t band = BandOf(point.y);
    if (band < 0)
        return nullptr;
    for (uint32_t i = bandStart_[band]; i < bandStart_[band + 1]; ++i) {
        const Entry& entry = entries_[i];
        if (entry.left <= point.x && point.x < entry.right && accept(*entry.child))
            return entry.child;
    }
    return nullptr;
}

} // namespace Sarnic
