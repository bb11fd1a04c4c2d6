/*
 * Keeps one optional slot per event name and turns a raised event into a script call. A bind call
 * finds the event's index, clears the old slot, creates a new one and has the derived binder
 * attach its delivery method through Subscribe; the slot then receives text or a function value.
 * On delivery the slot is resolved to a function, the arguments are pushed and the call is made. A
 * slot and its subscription are created and removed together, and ClearSlot relies on that.
 */
#include "object/ObjectBinder.h"

#include <cstring>

#include <lua.hpp>

#include "object/ScriptObject.h"
#include "platform/Platform.h"
#include "script/DataConversion.h"
#include "script/LuaRefs.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// Only space characters make a text blank; tabs and line ends count as text.
bool IsBlank(const char* text)
{
    if (!text)
        return true;
    while (*text == ' ')
        ++text;
    return *text == '\0';
}

// The most values one argument pushes (a point: x and y); tables get their own room.
constexpr int kMaxArgWidth = 2;

} // namespace

ObjectBinder::ObjectBinder(const char* const* names, int count)
    : names_(names), count_(count), slots_(count)
{
}

bool ObjectBinder::BindCode(const char* name, const char* code)
{
    return BindText(name, code, true);
}

bool ObjectBinder::BindFunction(const char* name, const char* functionName)
{
    return BindText(name, functionName, false);
}

bool ObjectBinder::BindText(const char* name, const char* text, bool code)
{
    BindingSlot* slot = nullptr;
    FindSlot(name, &slot);
    if (!slot)
        return false;
    slot->code = code;
    slot->functionValue = false;
    // Blank text leaves slot->text null: the event counts as bound and HasHandler answers true,
    // but delivery resolves to nil and reports nothing.
    if (!IsBlank(text))
        slot->text = std::make_unique<std::string>(text);
    return true;
}

bool ObjectBinder::BindObject(const char* name, LuaRef function)
{
    if (IsNilRef(function)) {
        Unbind(name);
        return true;
    }
    BindingSlot* slot = nullptr;
    FindSlot(name, &slot);
    if (!slot)
        return false;
    slot->code = false;
    slot->functionValue = true;
    slot->function = std::make_unique<LuaRef>(std::move(function));
    return true;
}

bool ObjectBinder::HasHandler(const char* name) const
{
    int event = FindEventName(names_, count_, name);
    return event >= 0 && slots_[event];
}

void ObjectBinder::Unbind(const char* name)
{
    int event = FindEventName(names_, count_, name);
    if (event >= 0)
        ClearSlot(event);
}

void ObjectBinder::SetBindingPlace(const char* name, const std::string& place)
{
    // The place is stored in the slot, so it has to be set after binding; binding the event again
    // discards it.
    const int event = FindEventName(names_, count_, name);
    if (event >= 0 && slots_[event])
        slots_[event]->place = place;
}

std::vector<std::string> ObjectBinder::EventNames() const
{
    return std::vector<std::string>(names_, names_ + count_);
}

void ObjectBinder::FindSlot(const char* name, BindingSlot** slot)
{
    int event = FindEventName(names_, count_, name);
    if (event < 0)
        return;
    // Undoes the earlier binding first, so that each ATTACH is paired with one DETACH before the
    // next.
    ClearSlot(event);
    slots_[event] = std::make_unique<BindingSlot>();
    // Points into the binder's static name table, not at the caller's string, which may not last
    // as long as the slot.
    slots_[event]->eventName = names_[event];
    Subscribe(event, Subscription::ATTACH);
    *slot = slots_[event].get();
}

void ObjectBinder::ClearSlots()
{
    for (int event = 0; event < count_; ++event)
        ClearSlot(event);
}

void ObjectBinder::ClearSlot(int event)
{
    // An empty slot has no subscription to undo, so clearing an event twice detaches it just once.
    if (!slots_[event])
        return;
    Subscribe(event, Subscription::DETACH);
    slots_[event].reset();
}

int ObjectBinder::FindEventName(const char* const* names, int count, const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(names[i], name) == 0)
            return i;
    }
    return -1;
}

void ObjectBinder::ReportUnresolved(const BindingSlot* slot, const std::string& problem)
{
    if (!slot)
        return;
    // With the place "views/main.xml:14", the message starts "views/main.xml:14: the OnExit
    // handler"; without a place it starts at "the".
    const std::string place = slot->place.empty() ? std::string() : slot->place + ": ";
    // A name holding some other value is said at every delivery, like a handler that fails.
    if (!problem.empty()) {
        ErrorOutput((place + problem).c_str());
        return;
    }
    // Code that does not compile was reported by the compiler.
    if (slot->code || slot->functionValue || !slot->text || slot->unresolvedReported)
        return;
    // The flag is mutable so that it can be set through the const slot. A new binding gets a new
    // slot, so its first failure is reported again.
    slot->unresolvedReported = true;
    const std::string message = place + "the " + (slot->eventName ? slot->eventName : "event") +
                                " handler \"" + *slot->text + "\" does not name a function";
    Platform::DebugOutput(message.c_str());
}

LuaRef ObjectBinder::ResolveSlot(const BindingSlot* slot, std::string* problem)
{
    ScriptEngine& engine = ScriptEngine::Instance();
    if (!slot)
        return ScriptEngine::NilHandle();
    // The function value is tested before the text, since such a slot has no text and would
    // otherwise resolve to nil.
    if (slot->functionValue)
        return slot->function ? *slot->function : ScriptEngine::NilHandle();
    if (!slot->text)
        return ScriptEngine::NilHandle();
    if (slot->code)
        return engine.CompileString(slot->text->c_str());
    ScriptEngine::FunctionLookup lookup = engine.LookUpFunction(slot->text->c_str());
    *problem = std::move(lookup.problem);
    return lookup.function;
}

void ObjectBinder::Deliver(const BindingSlot* slot, std::initializer_list<Arg> args,
                           SNData* out)
{
    // Resolved before anything is pushed: a handler may unbind (and so free) the record.
    std::string problem;
    const LuaRef handler = ResolveSlot(slot, &problem);
    if (IsNilRef(handler)) {
        ReportUnresolved(slot, problem);
        return;
    }
    auto pushArguments = [args](lua_State* state) {
        // Reserves the upper bound: an object and a point reserve 2 * 2 = 4 places, although 3
        // values are pushed. The lambda returns that real number, not the number of Args.
        luaL_checkstack(state, kMaxArgWidth * static_cast<int>(args.size()), nullptr);
        int pushed = 0;
        for (const Arg& arg : args)
            pushed += PushArg(state, arg);
        return pushed;
    };
    SNData result;
    const bool called = ScriptEngine::Instance().CallFunctionWith(
        handler, pushArguments, out ? 1 : 0, out ? &result : nullptr);
    // A failed call leaves the out value as the caller passed it.
    if (called && out)
        *out = result;
}

// An Arg keeps pointers to its point, text or SNData, so these must stay valid until the arguments
// have been pushed.
int ObjectBinder::PushArg(lua_State* state, const Arg& arg)
{
    switch (arg.kind_) {
    case Arg::OBJECT:
        PushObject(state, arg.object_);
        return 1;
    case Arg::POINT:
        lua_pushinteger(state, arg.point_->x);
        lua_pushinteger(state, arg.point_->y);
        return 2;
    // Values above 2147483647 turn negative: 4294967295 reaches the script as -1.
    case Arg::UNSIGNED:
        // Script integers are signed 32-bit, as in the product.
        lua_pushinteger(state, static_cast<int32_t>(arg.unsigned_));
        return 1;
    case Arg::TEXT:
        lua_pushstring(state, arg.text_); // a null text pushes nil
        return 1;
    case Arg::VALUE:
        PushData(state, *arg.value_);
        return 1;
    }
    return 0;
}

} // namespace Sarnic
