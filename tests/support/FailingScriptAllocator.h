#pragma once

#include <cstddef>
#include <cstdint>

#include <lua.hpp>

namespace Sarnic::Test {

// Wraps the allocator of a script state so that it can run out of memory on purpose: once
// armed with a budget of N, the first N allocations succeed, then either every later one
// fails (memory is gone) or only the next one does (a passing shortage, after which the
// engine must go on). Only requests for more memory fail: Lua 5.1 treats a failed shrink as
// an error too, which no real allocator does. Restores the state's own allocator when it
// goes.
class FailingScriptAllocator {
public:
    explicit FailingScriptAllocator(lua_State* state) : state_(state)
    {
        original_ = lua_getallocf(state_, &originalData_);
        lua_setallocf(state_, &Allocate, this);
    }
    ~FailingScriptAllocator() { lua_setallocf(state_, original_, originalData_); }
    FailingScriptAllocator(const FailingScriptAllocator&) = delete;
    FailingScriptAllocator& operator=(const FailingScriptAllocator&) = delete;

    enum class Shortage { LASTING, PASSING };

    // Counts allocations from now on; after budget of them allocations fail.
    void Arm(uint64_t budget, Shortage shortage = Shortage::LASTING)
    {
        armed_ = true;
        budget_ = budget;
        shortage_ = shortage;
        count_ = 0;
        failed_ = 0;
    }
    // While paused, allocations are neither counted nor failed: a test's own look at the
    // state is no part of what it measures.
    void Pause(bool paused) { paused_ = paused; }

    // Allocations requested while armed, failed ones included.
    uint64_t Count() const { return count_; }
    uint64_t Failed() const { return failed_; }

private:
    static void* Allocate(void* data, void* block, size_t oldSize, size_t newSize)
    {
        auto* self = static_cast<FailingScriptAllocator*>(data);
        if (self->armed_ && !self->paused_ && newSize > oldSize) {
            const uint64_t index = self->count_++;
            if (index == self->budget_ ||
                (index > self->budget_ && self->shortage_ == Shortage::LASTING)) {
                ++self->failed_;
                return nullptr;
            }
        }
        return self->original_(self->originalData_, block, oldSize, newSize);
    }

    lua_State* state_;
    lua_Alloc original_;
    void* originalData_ = nullptr;
    bool armed_ = false;
    bool paused_ = false;
    uint64_t budget_ = 0;
    Shortage shortage_ = Shortage::LASTING;
    uint64_t count_ = 0;
    uint64_t failed_ = 0;
};

} // namespace Sarnic::Test
