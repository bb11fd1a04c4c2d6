/* Test-only switches of snGraphic; not part of its interface for the engine. */
#ifndef SNGRAPHICTESTING_H
#define SNGRAPHICTESTING_H

#include "snGraphic.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Non-zero: every later draw and fill takes the plain reference paths instead of the
   fast ones, so that a test can compare both on the same input. */
SNGRAPHIC_API void SNGRAPHIC_CALL snGraphicUseReferencePaths(int on);

#ifdef __cplusplus
}
#endif

#endif /* SNGRAPHICTESTING_H */
