#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/LuaObj.h"
#include "core/SNData.h"
#include "script/Subscriber.h"

struct lua_State;

namespace Sarnic {

class Object;

// What the script side wants called for one bound event. Neither flag set: the text is a
// dotted function name, looked up at every delivery.
struct BindingSlot {
    // The text is script code, compiled at every delivery.
    bool code = false;
    // The handler is `function`.
    bool functionValue = false;
    // Code or function name; null when the bound text was blank (binds nothing that runs).
    std::unique_ptr<std::string> text;
    std::unique_ptr<LuaRef> function;
    // The event's name, and where the binding was written ("views/main.xml:14"), for the
    // message about a function name that does not resolve; said once per binding.
    const char* eventName = nullptr;
    std::string place;
    mutable bool unresolvedReported = false;
};

// The base of the binders, which connect an engine object's events to script handlers: per
// event name one slot record, and while a record exists the binder's delivery function is
// attached to the owner's event of that name. Nothing is checked when a binding is made;
// what does not resolve or fails is found, and reported, at delivery.
class ObjectBinder : public Subscriber {
public:
    ObjectBinder(const ObjectBinder&) = delete;
    ObjectBinder& operator=(const ObjectBinder&) = delete;
    virtual ~ObjectBinder() = default;

    // Each answers false, and changes nothing, when the name is not an event of this binder.
    // Binding an event again replaces its binding.
    virtual bool BindCode(const char* name, const char* code);
    virtual bool BindFunction(const char* name, const char* functionName);
    // A function value that is nil unbinds the event (and answers true).
    virtual bool BindObject(const char* name, LuaRef function);
    // Notes where the event's binding was written, for its messages; nothing when unbound.
    void SetBindingPlace(const char* name, const std::string& place);
    // The binder's event names, for messages that suggest one.
    std::vector<std::string> EventNames() const;
    // Whether the event has a record, even one that runs nothing.
    virtual bool HasHandler(const char* name) const;
    virtual void Unbind(const char* name);
    // A new, empty record for the event with the binder subscribed to the owner's event,
    // after the event's earlier binding is undone; left null for a name that is not an
    // event of this binder.
    virtual void FindSlot(const char* name, BindingSlot** slot);

protected:
    // `names` is the binder's table of event names (static storage); an event is its index.
    ObjectBinder(const char* const* names, int count);

    // Whether a binder's delivery function joins or leaves the owner's event.
    enum class Subscription { ATTACH, DETACH };

    // Attaches or detaches the delivery function of the event to the owner's event.
    virtual void Subscribe(int event, Subscription subscription) = 0;

    // Undoes every binding. Each binder calls it in its destructor, while Subscribe still
    // reaches the binder's own events.
    void ClearSlots();

    // The record of the event; null while it is not bound.
    const BindingSlot* Slot(int event) const { return slots_[event].get(); }

    template <typename E, typename D>
    static void Subscribe(E& event, const D& delegate, Subscription subscription)
    {
        if (subscription == Subscription::ATTACH)
            event.Add(delegate);
        else
            event.Remove(delegate);
    }

    // One script argument of a delivery, pushed by the marshalling rules: an object as its
    // script object, a point as x and y, unsigned values as integers, texts as strings.
    class Arg {
    public:
        Arg(const Object* object) : kind_(OBJECT), object_(object) {}
        Arg(const Type::SNPoint& point) : kind_(POINT), point_(&point) {}
        Arg(unsigned value) : kind_(UNSIGNED), unsigned_(value) {}
        Arg(const char* text) : kind_(TEXT), text_(text) {}
        Arg(const SNData& value) : kind_(VALUE), value_(&value) {}

    private:
        friend class ObjectBinder;
        enum Kind { OBJECT, POINT, UNSIGNED, TEXT, VALUE };
        Kind kind_;
        union {
            const Object* object_;
            const Type::SNPoint* point_;
            unsigned unsigned_;
            const char* text_;
            const SNData* value_;
        };
    };

    // The handler of the record, resolved anew at every delivery: code is compiled, a name
    // looked up, a function value copied. The nil handle when nothing resolves; then
    // `problem` holds what the name holds instead of a function, if anything.
    static LuaRef ResolveSlot(const BindingSlot* slot, std::string* problem);
    // Says, after the place of the binding, that the name holds no function: the problem
    // at every delivery, a name that holds nothing the first time only.
    static void ReportUnresolved(const BindingSlot* slot, const std::string& problem);

    // Resolves the record and calls the handler with the arguments. A failing call is
    // reported once and changes nothing. With `out`, the handler's first result becomes the
    // out value (nil when it returns nothing); without, results are dropped.
    static void Deliver(const BindingSlot* slot, std::initializer_list<Arg> args,
                        SNData* out = nullptr);

private:
    bool BindText(const char* name, const char* text, bool code);
    void ClearSlot(int event);
    // Index of the name in the binder's table of event names (exact, case-sensitive), or -1.
    static int FindEventName(const char* const* names, int count, const char* name);
    // Pushes the argument; answers the number of values pushed.
    static int PushArg(lua_State* state, const Arg& arg);

    const char* const* names_;
    int count_;
    std::vector<std::unique_ptr<BindingSlot>> slots_;
};

} // namespace Sarnic
