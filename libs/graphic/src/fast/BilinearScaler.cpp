/*
 * Resolves the horizontal taps once in the constructor, as they are the same for every canvas row.
 * ScaleRow then finds the vertical taps and blends the two source rows that SourceRow supplies
 * from a cache of two slots. The kernels and the source are held by reference, so both must
 * outlive the scaler.
 */
#include "fast/BilinearScaler.h"

#include "draw/StretchMap.h"

namespace SnGraphic {

BilinearScaler::BilinearScaler(const SpanKernels& kernels, const SourceImage& source,
                               const Rect64& destination, const Rect64& area)
    : kernels_(kernels),
      source_(source),
      destination_(destination),
      count_(int32_t(area.Width())),
      unscaledColumns_(source.width == destination.Width()),
      first_(size_t(count_)),
      second_(size_t(count_)),
      weights_(unscaledColumns_ ? 0 : 4 * size_t(count_))
{
    for (int32_t i = 0; i < count_; ++i) {
        // The index counts from the destination's left edge, not the area's, so a clipped draw
        // picks the same taps as a whole one.
        const Tap tap = StretchTap(area.left + i - destination.left, source.width,
                                   destination.Width());
        first_[size_t(i)] = tap.first;
        second_[size_t(i)] = tap.second;
        if (!unscaledColumns_)
            for (size_t c = 0; c < 4; ++c)
                weights_[4 * size_t(i) + c] = uint16_t(tap.weight);
    }
    if (source.filter.kind == FilterKind::ColorKey)
        keyed_.resize(size_t(source.width));
    for (std::vector<uint16_t>& row : rows_)
        row.resize(4 * size_t(count_));
}

void BilinearScaler::ScaleRow(int64_t y, uint32_t* out)
{
    const Tap tap = StretchTap(y - destination_.top, source_.height, destination_.Height());
    const uint16_t* top = SourceRow(tap.first, tap.second);
    // One source row is enough here, and weight 0 makes the blend exact.
    if (tap.first == tap.second || tap.weight == 0) {
        kernels_.verticalBlend(out, top, top, 0, count_);
        return;
    }
    // Naming the first row as the one to keep leaves the buffer behind top intact.
    const uint16_t* bottom = SourceRow(tap.second, tap.first);
    kernels_.verticalBlend(out, top, bottom, tap.weight, count_);
}

const uint16_t* BilinearScaler::SourceRow(int32_t row, int32_t keep)
{
    for (int slot = 0; slot < 2; ++slot)
        if (cachedRow_[slot] == row)
            return rows_[slot].data();
    // With rows 4 and 5 cached, a request for 6 that keeps 5 overwrites slot 0.
    const int slot = cachedRow_[0] == keep ? 1 : 0;
    const uint32_t* pixels = source_.Row(row);
    // The key goes before interpolation, or its colour would bleed into neighbouring pixels.
    if (source_.filter.kind == FilterKind::ColorKey) {
        kernels_.dropKey(keyed_.data(), pixels, source_.width, source_.filter.key);
        pixels = keyed_.data();
    }
    uint16_t* out = rows_[slot].data();
    if (unscaledColumns_)
        kernels_.widen(out, pixels + first_[0], count_);
    else
        kernels_.horizontalTaps(out, pixels, first_.data(), second_.data(), weights_.data(),
                              count_);
    cachedRow_[slot] = row;
    return out;
}

} // namespace SnGraphic
