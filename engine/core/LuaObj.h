#pragma once

#include <cstdint>

#include "core/HeapObj.h"

namespace Sarnic {

// The engine's hold on one value in the script registry: a registry reference (the result
// of luaL_ref), -1 for none. Values and the core know nothing of Lua, so releasing goes
// through a hook that the script layer installs while its state is open; it calls
// luaL_unref on the registry. Without a hook (no state yet, or after it closed) a release
// only forgets the reference. Pushing the value is the script layer's job: it reads
// GetRef(). Shared through heap_obj<LuaObj>; not copyable itself, so one box owns one
// registry entry.
class LuaObj {
public:
    static constexpr int32_t kNoRef = -1; // the scripting library's nil reference

    // Frees one registry reference; never called with kNoRef.
    using ReleaseHook = void (*)(int32_t ref);
    static void SetReleaseHook(ReleaseHook hook);

    LuaObj() = default;
    explicit LuaObj(int32_t ref) : ref_(ref) {}
    LuaObj(const LuaObj&) = delete;
    LuaObj& operator=(const LuaObj&) = delete;
    ~LuaObj() { Release(); }

    int32_t GetRef() const { return ref_; }
    bool IsNil() const { return ref_ == kNoRef; }

    // Releases the old reference, then holds the new one.
    void Reset(int32_t ref = kNoRef)
    {
        Release();
        ref_ = ref;
    }

private:
    void Release();

    int32_t ref_ = kNoRef;
};

using LuaRef = heap_obj<LuaObj>;

} // namespace Sarnic
