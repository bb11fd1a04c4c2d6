#pragma once

#include <utility>

namespace Sarnic {

// Holds one reference to an engine object (or nothing) for a scope, so that the object
// survives handlers that drop it meanwhile: input routing, layouts and value passing call
// into children whose events may run scripts that change the tree.
template <typename T>
class ScopedRef {
public:
    explicit ScopedRef(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    ~ScopedRef()
    {
        if (object_)
            object_->Release();
    }
    ScopedRef(const ScopedRef&) = delete;
    ScopedRef& operator=(const ScopedRef&) = delete;

    T* get() const { return object_; }

private:
    T* object_;
};

} // namespace Sarnic
