/*
 * Hands a dropped registry reference to one shared hook.
 */
#include "core/LuaObj.h"

namespace Sarnic {

namespace {
LuaObj::ReleaseHook g_releaseHook = nullptr;
} // namespace

void LuaObj::SetReleaseHook(ReleaseHook hook)
{
    g_releaseHook = hook;
}

void LuaObj::Release()
{
    const int32_t ref = ref_;
    // Cleared before the hook runs, so a nested release finds none.
    ref_ = kNoRef;
    if (ref != kNoRef && g_releaseHook)
        g_releaseHook(ref);
}

} // namespace Sarnic
