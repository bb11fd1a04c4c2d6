/* Test-only switches of snGraphic; not part of its interface for the engine. */
#ifndef SNGRAPHICTESTING_H
#define SNGRAPHICTESTING_H

#include "snGraphic.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Non-zero: every later draw and fill takes the plain reference paths instead of the
   fast ones, so that a test can compare both on the same input. Zero: the widest fast
   paths this CPU has. */
SNGRAPHIC_API void SNGRAPHIC_CALL snGraphicUseReferencePaths(int on);

/* Tiers of drawing paths. */
#define SN_GRAPHIC_PATHS_REFERENCE 0 /* plain per-pixel code, the definition */
#define SN_GRAPHIC_PATHS_SSE2 1      /* the fast paths with the baseline vectors (SSE2 on x86) */
#define SN_GRAPHIC_PATHS_AVX2 2      /* the fast paths eight pixels at a time */
#define SN_GRAPHIC_PATHS_BEST 3      /* the widest tier this CPU has, the default */

/* Every later draw and fill takes the given tier. Answers 0, changing nothing, when this
   build or CPU lacks it. */
SNGRAPHIC_API int SNGRAPHIC_CALL snGraphicUsePaths(int paths);

/* Non-zero when both textures show one block of pixels (ShareTexture). */
SNGRAPHIC_API int SNGRAPHIC_CALL snGraphicTexturesSharePixels(snGraphicTexture* a,
                                                              snGraphicTexture* b);

#ifdef __cplusplus
}
#endif

#endif /* SNGRAPHICTESTING_H */
