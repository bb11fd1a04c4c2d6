#pragma once

#include <utility>

namespace Sarnic::Windows {

// One owned reference to a COM interface: released when the pointer goes or is replaced.
// COM objects are not engine objects, so they do not use RefPtr.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;

    // Releases the held interface and answers the slot for a call that hands out a new
    // reference (QueryInterface, CreateTextServices).
    T** Receive()
    {
        Reset();
        return &object_;
    }
    void Reset()
    {
        if (T* old = std::exchange(object_, nullptr))
            old->Release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace Sarnic::Windows
