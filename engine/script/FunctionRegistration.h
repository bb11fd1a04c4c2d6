#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include <lua.hpp>

#include "script/Registration.h"
#include "script/ScriptEngine.h"
#include "script/Stack.h"

// Bound engine functions as script functions. Each registration stores a C closure whose
// thunk reads the script arguments with the Stack rules, calls the bound function and
// pushes its result. Its one upvalue is the function itself (free functions) or a copy
// of it with its class table kept in the BoundFunctionStore (the method kinds):
//
//   Def(name, &C::Method)          object:Method(p1, ..., pk) -> object->Method(p1, ..., pk)
//   Def(name, &Free)               Free(p1, ..., pk)
//   DefGetter(name, &C::Get)       object:Get() -> t, where C::Get(T& t) const fills t
//   DefWrapper(name, &Wrap)        object:Wrap(p1, ..., pk) -> Wrap(object, p1, ..., pk)
//
// The object (the first script argument of the three method kinds) must be a script object
// of the class whose method table the entry was registered into; anything else raises the
// argument error for position 1. Wrong or missing arguments raise the scripting library's
// argument errors before any argument with a destructor is built. Extra arguments are
// ignored.

namespace Sarnic {

namespace Detail {

template <typename F>
struct Signature;

template <typename R, typename... P>
struct Signature<R (*)(P...)> {
    using Result = R;
    using Params = std::tuple<P...>;
};
template <typename R, typename... P>
struct Signature<R (*)(P...) noexcept> : Signature<R (*)(P...)> {};

template <typename R, typename C, typename... P>
struct Signature<R (C::*)(P...)> {
    using Result = R;
    using Class = C;
    using Params = std::tuple<P...>;
};
template <typename R, typename C, typename... P>
struct Signature<R (C::*)(P...) const> : Signature<R (C::*)(P...)> {};
template <typename R, typename C, typename... P>
struct Signature<R (C::*)(P...) noexcept> : Signature<R (C::*)(P...)> {};
template <typename R, typename C, typename... P>
struct Signature<R (C::*)(P...) const noexcept> : Signature<R (C::*)(P...)> {};

template <typename Tuple>
struct SplitFirst;
template <typename First, typename... Rest>
struct SplitFirst<std::tuple<First, Rest...>> {
    using Head = First;
    using Tail = std::tuple<Rest...>;
};

// Reads every parameter (all checks first), then builds the arguments, calls and pushes.
template <typename R, typename Params>
struct Invoker;

// The object of a running method is held from the end of the argument checks until its
// results are pushed: the method's events run scripts, which may drop every other
// reference to it (even by calling its "__gc"). Free functions hold nothing.
template <typename Self>
void HoldSelf(Self self)
{
    if constexpr (!std::is_null_pointer_v<Self>)
        StackOf<Self>::Hold(self);
}
template <typename Self>
void LetSelf(Self self)
{
    if constexpr (!std::is_null_pointer_v<Self>)
        StackOf<Self>::Let(self);
}

template <typename R, typename... P>
struct Invoker<R, std::tuple<P...>> {
    template <typename Call, typename Self = std::nullptr_t>
    static int Run(lua_State* state, int first, Call&& call, Self self = nullptr)
    {
        return Run(state, first, std::forward<Call>(call), self, std::index_sequence_for<P...>());
    }

private:
    using Raws = std::tuple<typename StackOf<P>::Raw...>;
    static_assert(std::is_trivially_destructible_v<Raws>,
                  "raw arguments must survive a longjmp without destructors");

    static constexpr int kWidths[] = {StackOf<P>::Width..., 0};

    static constexpr int Offset(std::size_t index)
    {
        int offset = 0;
        for (std::size_t i = 0; i < index; ++i)
            offset += kWidths[i];
        return offset;
    }

    template <typename Call, typename Self, std::size_t... I>
    static int Run(lua_State* state, int first, Call&& call, Self self, std::index_sequence<I...>)
    {
        // A braced list reads the positions in order; every check happens here.
        Raws raws{StackOf<P>::Read(state, first + Offset(I))...};
        (void)raws;
        HoldSelf(self);
        int pushed = 0;
        if constexpr (std::is_void_v<R>)
            call(StackOf<P>::Make(state, std::get<I>(raws))...);
        else
            pushed = StackOf<R>::Push(state, call(StackOf<P>::Make(state, std::get<I>(raws))...));
        LetSelf(self);
        return pushed;
    }
};

// What a method thunk carries as its one upvalue: the bound function and the identity of
// the class table it was registered into, kept in the engine's BoundFunctionStore.
template <typename F>
struct BoundMethod {
    F function;
    const void* classTable; // null when registered outside a class table
};

template <typename F>
void PushBoundMethod(lua_State* state, F function, const void* classTable)
{
    const BoundMethod<F>* bound =
        ScriptEngine::Instance().BoundFunctions().Keep(BoundMethod<F>{function, classTable});
    lua_pushlightuserdata(state, const_cast<BoundMethod<F>*>(bound));
}

template <typename F>
const BoundMethod<F>& BoundMethodUpvalue(lua_State* state)
{
    return *static_cast<const BoundMethod<F>*>(lua_touserdata(state, lua_upvalueindex(1)));
}

// A free function travels as the address itself.
template <typename F>
F FreeUpvalue(lua_State* state)
{
    return reinterpret_cast<F>(lua_touserdata(state, lua_upvalueindex(1)));
}

template <typename F>
void PushFreeFunction(lua_State* state, F function)
{
    lua_pushlightuserdata(state, reinterpret_cast<void*>(function));
}

} // namespace Detail

// A bound function under a name, stored as a C closure of the kind's thunk.
template <typename F>
class FunctionRegistration : public Registration {
public:
    FunctionRegistration(const char* name, F function) : name_(name), function_(function) {}

    void Register(lua_State* state, bool global) const override
    {
        const void* table = global ? nullptr : lua_topointer(state, -1);
        PushClosure(state, table);
        StoreEntry(state, global, name_);
        RegisterNext(state, global);
    }

protected:
    // Pushes the closure; table is the target's identity (null for the global table).
    virtual void PushClosure(lua_State* state, const void* table) const = 0;

    const char* name_;
    F function_;
};

// A member function (object:Name(...)) or a free function (Name(...)).
template <typename F, typename Enable = void>
class NormalFunctionRegistration;

template <typename F>
class NormalFunctionRegistration<F, std::enable_if_t<std::is_member_function_pointer_v<F>>> final
    : public FunctionRegistration<F> {
public:
    using FunctionRegistration<F>::FunctionRegistration;

private:
    using Sig = Detail::Signature<F>;
    using Class = typename Sig::Class;

    void PushClosure(lua_State* state, const void* table) const override
    {
        Detail::PushBoundMethod(state, this->function_, table);
        lua_pushcclosure(state, &Thunk, 1);
    }

    static int Thunk(lua_State* state)
    {
        const auto& bound = Detail::BoundMethodUpvalue<F>(state);
        Class* self = StackOf<Class*>::Self(state, 1, bound.classTable);
        return Detail::Invoker<typename Sig::Result, typename Sig::Params>::Run(
            state, 2,
            [self, &bound](auto&&... args) -> decltype(auto) {
                return (self->*bound.function)(std::forward<decltype(args)>(args)...);
            },
            self);
    }
};

template <typename F>
class NormalFunctionRegistration<F, std::enable_if_t<std::is_pointer_v<F>>> final
    : public FunctionRegistration<F> {
public:
    using FunctionRegistration<F>::FunctionRegistration;

private:
    using Sig = Detail::Signature<F>;

    void PushClosure(lua_State* state, const void*) const override
    {
        Detail::PushFreeFunction(state, this->function_);
        lua_pushcclosure(state, &Thunk, 1);
    }

    static int Thunk(lua_State* state)
    {
        F function = Detail::FreeUpvalue<F>(state);
        return Detail::Invoker<typename Sig::Result, typename Sig::Params>::Run(
            state, 1, [function](auto&&... args) -> decltype(auto) {
                return function(std::forward<decltype(args)>(args)...);
            });
    }
};

// void (C::*)(T&) const: the script call object:Name() answers the value the getter filled
// into a default T (nil, zero geometry, colour 0, empty string).
template <typename F>
class GetFunctionRegistration final : public FunctionRegistration<F> {
public:
    using FunctionRegistration<F>::FunctionRegistration;

private:
    using Sig = Detail::Signature<F>;
    using Class = typename Sig::Class;
    using Out = std::remove_reference_t<std::tuple_element_t<0, typename Sig::Params>>;
    static_assert(std::tuple_size_v<typename Sig::Params> == 1 && std::is_void_v<typename Sig::Result>,
                  "a getter is void (C::*)(T&) const");

    void PushClosure(lua_State* state, const void* table) const override
    {
        Detail::PushBoundMethod(state, this->function_, table);
        lua_pushcclosure(state, &Thunk, 1);
    }

    static int Thunk(lua_State* state)
    {
        const auto& bound = Detail::BoundMethodUpvalue<F>(state);
        Class* self = StackOf<Class*>::Self(state, 1, bound.classTable);
        Out out{};
        Detail::HoldSelf(self);
        (self->*bound.function)(out);
        const int pushed = StackOf<Out>::Push(state, out);
        Detail::LetSelf(self);
        return pushed;
    }
};

// R (*)(C*, P1, ..., Pk): a method written as a free function of the object.
template <typename F>
class WrapperFunctionRegistration final : public FunctionRegistration<F> {
public:
    using FunctionRegistration<F>::FunctionRegistration;

private:
    using Sig = Detail::Signature<F>;
    using Split = Detail::SplitFirst<typename Sig::Params>;
    using Self = typename Split::Head;

    void PushClosure(lua_State* state, const void* table) const override
    {
        Detail::PushBoundMethod(state, this->function_, table);
        lua_pushcclosure(state, &Thunk, 1);
    }

    static int Thunk(lua_State* state)
    {
        const auto& bound = Detail::BoundMethodUpvalue<F>(state);
        Self self = StackOf<Self>::Self(state, 1, bound.classTable);
        return Detail::Invoker<typename Sig::Result, typename Split::Tail>::Run(
            state, 2,
            [&bound, self](auto&&... args) -> decltype(auto) {
                return bound.function(self, std::forward<decltype(args)>(args)...);
            },
            self);
    }
};

// Entries for bound functions, joined into a chain with the comma operator (Registration.h).
template <typename F>
Scope Def(const char* name, F function)
{
    return Scope(new NormalFunctionRegistration<F>(name, function));
}
template <typename F>
Scope DefGetter(const char* name, F function)
{
    return Scope(new GetFunctionRegistration<F>(name, function));
}
template <typename F>
Scope DefWrapper(const char* name, F function)
{
    return Scope(new WrapperFunctionRegistration<F>(name, function));
}

} // namespace Sarnic
