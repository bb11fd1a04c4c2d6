#pragma once

#include "object/Creator.h"

namespace Sarnic::Test {

// One reference for the length of a test: a new instance, or one the test adopts (null is
// allowed, for a read that fails). Link the layer of T.
template <typename T>
class Held {
public:
    Held() : object_(Creator<T>::CreateInstance()) {}
    explicit Held(T* adopted) : object_(adopted) {}
    ~Held()
    {
        if (object_)
            object_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_;
};

} // namespace Sarnic::Test
