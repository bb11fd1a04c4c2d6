#pragma once

#include <cstddef>
#include <utility>

namespace Sarnic {

// An owning reference to a reference-counted engine object (anything with AddRef/Release,
// the count kept inside the object). Every member, container entry and local that keeps an
// object alive is one of these, so that each AddRef is paired with its Release by the type.
//
//     RefPtr<View> view(existing);          // takes a reference of its own
//     auto view = AdoptRef(Creator<View>::Create()); // takes over the creator's reference
//
// Assignment takes the new reference before it gives the old one back, so a Release that
// destroys the old object (and runs code that touches this pointer again) sees a consistent
// value.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(static_cast<T*>(other.get()))
    {
    }
    template <typename U>
    RefPtr(RefPtr<U>&& other) noexcept : object_(other.LeakRef())
    {
    }
    ~RefPtr() { Reset(); }

    RefPtr& operator=(const RefPtr& other)
    {
        RefPtr(other).Swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        RefPtr(std::move(other)).Swap(*this);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    // Gives the reference back (the object may be destroyed here).
    void Reset()
    {
        T* old = object_;
        object_ = nullptr;
        if (old)
            old->Release();
    }

    // Hands the reference to the caller, who must pair it with one Release.
    [[nodiscard]] T* LeakRef()
    {
        T* object = object_;
        object_ = nullptr;
        return object;
    }

    void Swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator!=(const RefPtr& a, const RefPtr& b) { return a.object_ != b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }
    friend bool operator!=(const RefPtr& a, const T* b) { return a.object_ != b; }
    friend bool operator==(const T* a, const RefPtr& b) { return a == b.object_; }
    friend bool operator!=(const T* a, const RefPtr& b) { return a != b.object_; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.object_ == nullptr; }
    friend bool operator!=(const RefPtr& a, std::nullptr_t) { return a.object_ != nullptr; }

private:
    template <typename U>
    friend RefPtr<U> AdoptRef(U* object);

    struct AdoptTag {};
    RefPtr(T* object, AdoptTag) : object_(object) {}

    T* object_ = nullptr;
};

// Takes over a reference the caller already owns (a creator's count of 1, or one that
// LeakRef handed out) without adding one.
template <typename T>
RefPtr<T> AdoptRef(T* object)
{
    return RefPtr<T>(object, typename RefPtr<T>::AdoptTag{});
}

} // namespace Sarnic
