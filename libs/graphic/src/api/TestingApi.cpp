// Switches for the library's own tests and benchmarks (testing/snGraphicTesting.h).
#include "core/Texture.h"
#include "draw/Backend.h"
#include "snGraphicTesting.h"

// Lets tests and benchmarks choose which drawing paths run and check whether two textures hold the
// same pixels. The choice is not tied to a canvas or texture, so a test that forces a tier should
// select the best one again afterwards.
SNGRAPHIC_API void SNGRAPHIC_CALL snGraphicUseReferencePaths(int on)
{
    SnGraphic::UsePaths(on ? SnGraphic::PathTier::Reference : SnGraphic::PathTier::Best);
}

SNGRAPHIC_API int SNGRAPHIC_CALL snGraphicUsePaths(int paths)
{
    // Translates the public constants into the internal tiers one by one, so neither side depends
    // on the other's numeric values.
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
    // An unknown value selects nothing and leaves the current paths in force.
    return 0;
}

SNGRAPHIC_API int SNGRAPHIC_CALL snGraphicTexturesSharePixels(snGraphicTexture* a,
                                                              snGraphicTexture* b)
{
    const SnGraphic::Texture* first = SnGraphic::Texture::FromHandle(a);
    const SnGraphic::Texture* second = SnGraphic::Texture::FromHandle(b);
    // Null on either side answers 0, the same as two textures with separate pixels.
    return first && second && first->Pixels().SharesWith(second->Pixels()) ? 1 : 0;
}
