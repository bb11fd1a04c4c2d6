// Bilinear stretching row by row, in two passes: each source row that a canvas row needs
// is stretched horizontally once into 16-bit channels and kept while the next canvas rows
// still use it; a canvas row is then one vertical blend of two such rows.
#pragma once

#include "draw/Compositor.h"
#include "fast/SpanKernels.h"

#include <cstdint>
#include <vector>

namespace SnGraphic {

class BilinearScaler {
public:
    // area: the canvas pixels to produce, within destination.
    BilinearScaler(const SpanKernels& kernels, const SourceImage& source,
                   const Rect64& destination, const Rect64& area);

    // The stretched (not yet blended) pixels of canvas row y across the area.
    void ScaleRow(int64_t y, uint32_t* out);

private:
    // Source row `row` stretched horizontally; never evicts the cached row `keep`.
    const uint16_t* SourceRow(int32_t row, int32_t keep);

    const SpanKernels& kernels_;
    const SourceImage& source_;
    Rect64 destination_;
    int32_t count_;
    bool unscaledColumns_;
    std::vector<int32_t> first_;
    std::vector<int32_t> second_;
    std::vector<uint16_t> weights_; // four equal lanes per pixel
    std::vector<uint32_t> keyed_;   // a colour-keyed source row with its key pixels dropped
    std::vector<uint16_t> rows_[2];
    int32_t cachedRow_[2] = {-1, -1};
};

} // namespace SnGraphic
