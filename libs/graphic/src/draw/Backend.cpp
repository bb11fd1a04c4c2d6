/*
 * Keeps one process-wide pointer to the compositor in use. The first call to Active sets it from
 * the environment, and UsePaths may replace it later. The compositors are static objects, so a
 * reference obtained before a switch still points to a live one.
 */
#include "draw/Backend.h"

#include "fast/FastCompositor.h"
#include "fast/SpanKernels.h"
#include "reference/ReferenceCompositor.h"

#include <cstdlib>
#include <cstring>

namespace SnGraphic {

namespace {

const Compositor* Avx2Compositor()
{
    static const SpanKernels* kernels = Avx2Kernels();
    // Without AVX2 kernels, Best falls back to the baseline, while an explicit request for Avx2
    // makes UsePaths return false.
    if (!kernels)
        return nullptr;
    static const FastCompositor avx2(*kernels);
    return &avx2;
}

const Compositor* Available(PathTier tier)
{
    static const ReferenceCompositor reference;
    static const FastCompositor baseline(BaselineKernels());
    switch (tier) {
    case PathTier::Reference:
        return &reference;
    case PathTier::Baseline:
        return &baseline;
    case PathTier::Avx2:
        return Avx2Compositor();
    case PathTier::Best:
        return Avx2Compositor() ? Avx2Compositor() : &baseline;
    }
    return nullptr;
}

const Compositor*& Active()
{
    static const Compositor* active = [] {
        const char* value = std::getenv("SN_GRAPHIC_REFERENCE");
        const bool reference = value && std::strcmp(value, "1") == 0;
        // Neither tier requested here can yield null, so ActiveCompositor may dereference the
        // result.
        return Available(reference ? PathTier::Reference : PathTier::Best);
    }();
    return active;
}

} // namespace

const Compositor& ActiveCompositor()
{
    return *Active();
}

bool UsePaths(PathTier tier)
{
    const Compositor* chosen = Available(tier);
    if (chosen)
        Active() = chosen;
    return chosen != nullptr;
}

} // namespace SnGraphic
