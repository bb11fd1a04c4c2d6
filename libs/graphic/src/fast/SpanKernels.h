// One tier of row kernels (see fast/Spans.h for what each does): the fast compositor runs
// on whichever table it is given, so that every tier shares the same drawing code and the
// tests can compare each tier with the reference paths.
#pragma once

#include <cstdint>

namespace SnGraphic {

struct SpanKernels {
    void (*compose)(uint32_t* destination, const uint32_t* source, int32_t count,
                    uint8_t alpha, bool opaque);
    void (*fillBlend)(uint32_t* destination, int32_t count, uint32_t color);
    void (*dropKey)(uint32_t* destination, const uint32_t* source, int32_t count,
                    uint32_t key);
    void (*horizontalTaps)(uint16_t* out, const uint32_t* row, const int32_t* first,
                           const int32_t* second, const uint16_t* weights, int32_t count);
    void (*widen)(uint16_t* out, const uint32_t* row, int32_t count);
    void (*verticalBlend)(uint32_t* out, const uint16_t* top, const uint16_t* bottom,
                          uint32_t weight, int32_t count);
};

// SSE2 where the compiler targets x86, else plain loops: every build has it.
const SpanKernels& BaselineKernels();
// Null unless this build and this CPU have AVX2.
const SpanKernels* Avx2Kernels();

} // namespace SnGraphic
