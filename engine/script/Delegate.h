#pragma once

#include <cstring>
#include <type_traits>

#include "script/Subscriber.h"

namespace Sarnic {

// The placeholder class in whose member-function type an event spells its signature, as in
// Event<void (EmptyType::*)(const UIObject*, unsigned)>.
class EmptyType {};

template <typename Signature>
class Delegate;

// One handler of an event: an object and a member function of its class that takes the
// event's parameters. The object is a Subscriber, so the event forgets the delegate when the
// object is destroyed. Two delegates are equal when they name the same object and the same
// member function, so an event can refuse duplicates and remove exactly one handler.
template <typename... Args>
class Delegate<void (EmptyType::*)(Args...)> {
public:
    template <typename C>
    Delegate(C* object, void (C::*method)(Args...))
        : object_(object), subscriber_(object), invoke_(&Invoke<C>)
    {
        static_assert(std::is_base_of_v<Subscriber, C>,
                      "an event handler's class derives from Subscriber");
        static_assert(sizeof(method) <= sizeof(method_),
                      "a member-function pointer is two words in the Itanium ABI");
        std::memcpy(method_, &method, sizeof(method));
    }

    void operator()(Args... args) const { invoke_(object_, method_, args...); }

    Subscriber* GetSubscriber() const { return subscriber_; }

    bool operator==(const Delegate& other) const
    {
        return object_ == other.object_ && invoke_ == other.invoke_ &&
               std::memcmp(method_, other.method_, sizeof(method_)) == 0;
    }
    bool operator!=(const Delegate& other) const { return !(*this == other); }

private:
    using Invoker = void (*)(void* object, const unsigned char* method, Args... args);

    // One invoker per class keeps the object's exact type, so the call needs no adjustment
    // beyond the one the member pointer itself carries.
    template <typename C>
    static void Invoke(void* object, const unsigned char* method, Args... args)
    {
        void (C::*member)(Args...);
        std::memcpy(&member, method, sizeof(member));
        (static_cast<C*>(object)->*member)(args...);
    }

    void* object_;
    Subscriber* subscriber_;
    Invoker invoke_;
    // Zero-filled before the pointer is copied in, so equality may compare every byte.
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

// Deduces the delegate type from the member function: MakeDelegate(this, &Binder::OnClick).
template <typename C, typename... Args>
Delegate<void (EmptyType::*)(Args...)> MakeDelegate(C* object, void (C::*method)(Args...))
{
    return Delegate<void (EmptyType::*)(Args...)>(object, method);
}

} // namespace Sarnic
