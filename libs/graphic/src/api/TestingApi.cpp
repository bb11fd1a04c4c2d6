// Switches for the library's own tests and benchmarks (testing/snGraphicTesting.h).
#include "draw/Backend.h"
#include "snGraphicTesting.h"

SNGRAPHIC_API void SNGRAPHIC_CALL snGraphicUseReferencePaths(int on)
{
    SnGraphic::UsePaths(on ? SnGraphic::PathTier::Reference : SnGraphic::PathTier::Best);
}

SNGRAPHIC_API int SNGRAPHIC_CALL snGraphicUsePaths(int paths)
{
    switch (paths) {
    case SN_GRAPHIC_PATHS_REFERENCE:
        return SnGraphic::UsePaths(SnGraphic::PathTier::Reference);
    case SN_GRAPHIC_PATHS_SSE2:
        return SnGraphic::UsePaths(SnGraphic::PathTier::Baseline);
    case SN_GRAPHIC_PATHS_AVX2:
        return SnGraphic::UsePaths(SnGraphic::PathTier::Avx2);
    case SN_GRAPHIC_PATHS_BEST:
        return SnGraphic::UsePaths(SnGraphic::PathTier::Best);
    }
    return 0;
}
