#include "fast/CpuFeatures.h"

#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace SnGraphic {

namespace {

#if defined(__i386__) || defined(__x86_64__)

// XCR0: which register states the system saves on a task switch.
uint64_t ExtendedControlRegister()
{
    uint32_t low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (uint64_t(high) << 32) | low;
}

CpuFeatures Detect()
{
    CpuFeatures features;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return features;
    const bool osSavesRegisters = (c & bit_OSXSAVE) != 0;
    const bool avx = (c & bit_AVX) != 0;
    // Bits 1 and 2: the system saves the SSE and the upper AVX halves of the registers.
    if (!osSavesRegisters || !avx || (ExtendedControlRegister() & 6) != 6)
        return features;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d))
        features.avx2 = (b & bit_AVX2) != 0;
    return features;
}

#else

CpuFeatures Detect()
{
    return {};
}

#endif

} // namespace

const CpuFeatures& TheCpuFeatures()
{
    static const CpuFeatures features = Detect();
    return features;
}

} // namespace SnGraphic
