// Row kernels of the fast paths: SSE2 four pixels at a time where the compiler offers it,
// the same arithmetic one pixel at a time for the rest of a row (and without SSE2).
#pragma once

#include <cstdint>

namespace SnGraphic::Spans {

// destination[i] = source[i] x alpha / 255 over destination[i]. With opaque, every source
// pixel counts as alpha 255 whatever its alpha byte holds; at alpha 255 that is a copy.
void Compose(uint32_t* destination, const uint32_t* source, int32_t count, uint8_t alpha,
             bool opaque);

void FillCopy(uint32_t* destination, int32_t count, uint32_t color);
void FillBlend(uint32_t* destination, int32_t count, uint32_t color);

// Copies count pixels, turning those whose colour bytes equal key into transparent black.
void DropKey(uint32_t* destination, const uint32_t* source, int32_t count, uint32_t key);

// Horizontal bilinear pass. Each output pixel is four 16-bit channels holding 256 times
// the interpolated channel, exactly: first x (256 - w) + second x w.
void HorizontalTaps(uint16_t* out, const uint32_t* row, const int32_t* first,
                    const int32_t* second, const uint16_t* weights, int32_t count);
// The same pass for unscaled columns: every channel times 256.
void Widen(uint16_t* out, const uint32_t* row, int32_t count);

// Vertical bilinear pass: top x (256 - weight) + bottom x weight back to 8-bit pixels. At
// weight 0 the result is exact; otherwise each product is truncated once, so a channel
// may come out up to 1 below the exactly rounded value.
void VerticalBlend(uint32_t* out, const uint16_t* top, const uint16_t* bottom, uint32_t weight,
                   int32_t count);

} // namespace SnGraphic::Spans
