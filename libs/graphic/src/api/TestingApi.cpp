// Switches for the library's own tests (testing/snGraphicTesting.h).
#include "draw/Backend.h"
#include "snGraphicTesting.h"

SNGRAPHIC_API void SNGRAPHIC_CALL snGraphicUseReferencePaths(int on)
{
    SnGraphic::UseReferencePaths(on != 0);
}
