/*
 * Builds each tier's table of row kernels on first use and keeps it for the rest of the program,
 * so compositors and scalers can hold references to it.
 */
#include "fast/SpanKernels.h"

#include "fast/CpuFeatures.h"
#include "fast/Spans.h"
#include "fast/SpansAvx2.h"

namespace SnGraphic {

const SpanKernels& BaselineKernels()
{
    // Entries are matched by position, so they must follow the field order of SpanKernels.
    static const SpanKernels kernels = {Spans::Compose,        Spans::FillBlend,
                                        Spans::DropKey,        Spans::HorizontalTaps,
                                        Spans::Widen,          Spans::VerticalBlend};
    return kernels;
}

const SpanKernels* Avx2Kernels()
{
#if SN_GRAPHIC_HAS_AVX2
    static const SpanKernels kernels = {SpansAvx2::Compose,        SpansAvx2::FillBlend,
                                        SpansAvx2::DropKey,        SpansAvx2::HorizontalTaps,
                                        SpansAvx2::Widen,          SpansAvx2::VerticalBlend};
    return TheCpuFeatures().avx2 ? &kernels : nullptr;
#else
    return nullptr;
#endif
}

} // namespace SnGraphic
