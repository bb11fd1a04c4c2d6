#pragma once

#include <cstdint>

#include "api/EnvInit.h"

namespace Sarnic {

// The GDI+ token the environment holds (0 where GDI+ does not exist), for tests. Link
// sn_api.
struct EnvInitTestAccess {
    static uintptr_t GdiplusToken(const EnvInit& environment) { return environment.token_; }
};

} // namespace Sarnic
