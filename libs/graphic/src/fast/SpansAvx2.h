// The row kernels of fast/Spans.h eight pixels at a time with AVX2. Each function is
// compiled for AVX2 on its own (a target attribute, not a flag for the whole file), so
// that nothing shared with the rest of the library, inline helpers included, is ever
// built with instructions an older CPU lacks; SpanKernels offers this tier only when the
// CPU has them.
#pragma once

#include <cstdint>

#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
#define SN_GRAPHIC_HAS_AVX2 1
#else
#define SN_GRAPHIC_HAS_AVX2 0
#endif

#if SN_GRAPHIC_HAS_AVX2

namespace SnGraphic::SpansAvx2 {

void Compose(uint32_t* destination, const uint32_t* source, int32_t count, uint8_t alpha,
             bool opaque);
void FillBlend(uint32_t* destination, int32_t count, uint32_t color);
void DropKey(uint32_t* destination, const uint32_t* source, int32_t count, uint32_t key);
void HorizontalTaps(uint16_t* out, const uint32_t* row, const int32_t* first,
                    const int32_t* second, const uint16_t* weights, int32_t count);
void Widen(uint16_t* out, const uint32_t* row, int32_t count);
void VerticalBlend(uint32_t* out, const uint16_t* top, const uint16_t* bottom, uint32_t weight,
                   int32_t count);

} // namespace SnGraphic::SpansAvx2

#endif
