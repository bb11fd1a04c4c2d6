#include "api/EnvInit.h"

namespace Sarnic {

// There is no GDI+ to start.
uintptr_t StartGdiplus(const GdiplusStart&)
{
    return 0;
}

} // namespace Sarnic
