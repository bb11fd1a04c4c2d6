#pragma once

#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include <lua.hpp>

#include "core/RefPtr.h"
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
// argument error for position 1 (a self rule with kLenientSelf answers nothing instead).
// Wrong or missing arguments raise the scripting library's argument errors before anything
// with a destructor exists. The rest of the call - building the arguments, the call itself,
// pushing its result - runs as a protected step (ScriptEngine::CallStep) while the thunk
// holds the object; an error there (a push that runs out of memory, say) is raised again
// once the hold and the arguments are gone. A call that can not raise (plain arguments, a
// result pushed without allocating) skips the protected call. Extra arguments are ignored.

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

// The reference a running method holds on its object, from the end of the argument checks
// until its results are pushed: the method's events run scripts, which may drop every other
// reference to it (even by calling its "__gc"). Free functions hold nothing.
template <typename Self>
class SelfHold {
public:
    explicit SelfHold(Self self)
        : held_(const_cast<std::remove_cv_t<std::remove_pointer_t<Self>>*>(self))
    {
    }

private:
    RefPtr<std::remove_cv_t<std::remove_pointer_t<Self>>> held_;
};
template <>
class SelfHold<std::nullptr_t> {
public:
    explicit SelfHold(std::nullptr_t) {}
};

// A self rule with kLenientSelf true answers null for an object it does not take, and the
// method then does nothing and answers nothing.
template <typename Self, typename = void>
struct IsLenientSelf : std::false_type {};
template <typename Self>
struct IsLenientSelf<Self, std::void_t<decltype(StackOf<Self>::kLenientSelf)>>
    : std::bool_constant<StackOf<Self>::kLenientSelf> {};

template <typename Self>
bool SelfRefused(Self self)
{
    if constexpr (std::is_null_pointer_v<Self>)
        return false;
    else if constexpr (IsLenientSelf<Self>::value)
        return self == nullptr;
    else
        return false;
}

// Where a step keeps the call's result: with the thunk, outside the step's frame.
template <typename R>
class ResultSlot {
public:
    template <typename Call>
    int Fill(lua_State* state, Call&& call)
    {
        value_.emplace(call());
        return StackOf<R>::Push(state, *value_);
    }

private:
    std::optional<std::remove_cv_t<std::remove_reference_t<R>>> value_;
};
template <>
class ResultSlot<void> {
public:
    template <typename Call>
    int Fill(lua_State*, Call&& call)
    {
        call();
        return 0;
    }
};

// A built argument as the parameter takes it: moved unless the parameter is a reference to
// change.
template <typename P, typename Made>
decltype(auto) PassArgument(Made& made)
{
    if constexpr (std::is_lvalue_reference_v<P> &&
                  !std::is_const_v<std::remove_reference_t<P>>)
        return (made);
    else
        return std::move(made);
}

// A step that can not raise needs no protected call: its arguments are plain values (their
// rules build nothing that needs a destructor, so nothing that allocates script memory)
// and its result is nothing or pushes without allocating (kPushNeverRaises). The engine
// functions themselves never raise: what they do with scripts runs in steps of its own.
template <typename T, typename = void>
struct PushNeverRaises : std::false_type {};
template <>
struct PushNeverRaises<void> : std::true_type {};
template <typename T>
struct PushNeverRaises<T, std::enable_if_t<StackOf<T>::kPushNeverRaises>> : std::true_type {};

template <typename R, typename Made>
struct StepNeverRaises;
template <typename R, typename... Made>
struct StepNeverRaises<R, std::tuple<Made...>>
    : std::bool_constant<PushNeverRaises<R>::value &&
                         (std::is_trivially_destructible_v<Made> && ...)> {};

// Runs the step of a thunk, with the thunk's whole stack as its arguments, while the object
// is held; answers the step's status.
template <typename Self, typename Step>
int CallHeld(lua_State* state, Self self, Step& step)
{
    const SelfHold<Self> hold(self);
    return ScriptEngine::CallStep(state, step, lua_gettop(state));
}

// The same for a step that can not raise: called directly, its results pushed on the
// thunk's stack. Answers -1 (not a status of the library): the results are those on top.
template <typename Self, typename Step>
int CallHeldDirectly(lua_State* state, Self self, Step& step, int& pushed)
{
    const SelfHold<Self> hold(self);
    pushed = step(state);
    return -1;
}

// The end of a thunk, once nothing with a destructor is left in its frame: the results of
// its step, or the step's error raised again.
inline int Answer(lua_State* state, int status, int pushedDirectly = 0)
{
    if (status == -1)
        return pushedDirectly;
    if (status != 0)
        return lua_error(state);
    return lua_gettop(state);
}

// Whether a rule builds its argument in place (MakeInto) rather than answering it (Make).
template <typename Rule, typename = void>
struct BuildsInPlace : std::false_type {};
template <typename Rule>
struct BuildsInPlace<Rule, std::void_t<decltype(&Rule::MakeInto)>> : std::true_type {};

template <typename P, typename = void>
struct MadeType {
    using Type = std::decay_t<decltype(StackOf<P>::Make(
        nullptr, std::declval<const typename StackOf<P>::Raw&>()))>;
};
template <typename P>
struct MadeType<P, std::enable_if_t<BuildsInPlace<StackOf<P>>::value>> {
    using Type = std::decay_t<P>;
};

// The argument a parameter's rule builds.
template <typename P>
using MadeOf = typename MadeType<P>::Type;

// Builds the argument into its slot, which lives with the thunk.
template <typename P>
void BuildArgument(lua_State* state, const typename StackOf<P>::Raw& raw,
                   std::optional<MadeOf<P>>& slot)
{
    if constexpr (BuildsInPlace<StackOf<P>>::value) {
        slot.emplace();
        StackOf<P>::MakeInto(state, raw, *slot);
    } else {
        slot.emplace(StackOf<P>::Make(state, raw));
    }
}

// Reads every parameter (all checks first), then, as a step, builds the arguments, calls and
// pushes.
template <typename R, typename Params>
struct Invoker;

template <typename R, typename... P>
struct Invoker<R, std::tuple<P...>> {
    template <typename Call, typename Self = std::nullptr_t>
    static int Run(lua_State* state, int first, const Call& call, Self self = nullptr)
    {
        return Run(state, first, call, self, std::index_sequence_for<P...>());
    }

private:
    using Raws = std::tuple<typename StackOf<P>::Raw...>;
    static_assert(std::is_trivially_destructible_v<Raws>,
                  "raw arguments must survive a longjmp without destructors");
    using MadeValues = std::tuple<MadeOf<P>...>;
    using Made = std::tuple<std::optional<MadeOf<P>>...>;

    static constexpr int kWidths[] = {StackOf<P>::Width..., 0};

    static constexpr int Offset(std::size_t index)
    {
        int offset = 0;
        for (std::size_t i = 0; i < index; ++i)
            offset += kWidths[i];
        return offset;
    }

    template <typename Call, typename Self, std::size_t... I>
    static int Run(lua_State* state, int first, const Call& call, Self self,
                   std::index_sequence<I...>)
    {
        if (SelfRefused(self))
            return 0;
        // A braced list reads the positions in order; every check happens here.
        Raws raws{StackOf<P>::Read(state, first + Offset(I))...};
        (void)raws;
        int status = 0;
        int pushed = 0;
        {
            Made made;
            ResultSlot<R> result;
            auto step = [&](lua_State* stepState) {
                (BuildArgument<P>(stepState, std::get<I>(raws), std::get<I>(made)), ...);
                return result.Fill(stepState, [&]() -> decltype(auto) {
                    return call(PassArgument<P>(*std::get<I>(made))...);
                });
            };
            if constexpr (StepNeverRaises<R, MadeValues>::value)
                status = CallHeldDirectly(state, self, step, pushed);
            else
                status = CallHeld(state, self, step);
        }
        return Answer(state, status, pushed);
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
        if (Detail::SelfRefused(self))
            return 0;
        int status = 0;
        int pushed = 0;
        {
            Out out{};
            auto step = [self, &bound, &out](lua_State* stepState) {
                (self->*bound.function)(out);
                return StackOf<Out>::Push(stepState, out);
            };
            if constexpr (Detail::StepNeverRaises<Out, std::tuple<Out>>::value)
                status = Detail::CallHeldDirectly(state, self, step, pushed);
            else
                status = Detail::CallHeld(state, self, step);
        }
        return Detail::Answer(state, status, pushed);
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
