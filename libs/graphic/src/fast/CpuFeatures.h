// What the processor and the operating system let the fast paths use, asked once.
#pragma once

namespace SnGraphic {

struct CpuFeatures {
    bool avx2 = false; // AVX2 instructions, with the 256-bit registers saved by the system
};

const CpuFeatures& TheCpuFeatures();

} // namespace SnGraphic
