#include "elements/InputFocus.h"

#include <algorithm>
#include <utility>

#include "core/RefPtr.h"
#include "elements/InputableUIObject.h"

namespace Sarnic::InputFocus {

namespace {

struct Entry {
    RootWindow* container;
    RefPtr<InputableUIObject> object;
    // The object's root view when it took the focus: an object that has left that tree
    // since (a script deleted it) no longer belongs to the window.
    const UIObject* root;
    // The previous object is being told that it lost the focus.
    bool notifying;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

Entry* Find(const RootWindow* container)
{
    auto& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& e) { return e.container == container; });
    return found == entries.end() ? nullptr : &*found;
}

// Entries without an object that nobody is telling anything any more.
void DropIdle()
{
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return !e.object && !e.notifying; }),
                  entries.end());
}

// Stores the object (or none) for the entry's container and tells the old one it lost
// the focus.
void Replace(RootWindow* container, Entry& entry, InputableUIObject* object)
{
    RefPtr<InputableUIObject> old = std::exchange(entry.object, RefPtr<InputableUIObject>(object));
    entry.root = object ? object->GetRoot() : nullptr;
    if (old) {
        entry.notifying = true;
        old->SetFocus(false);
        // The hook may have added entries, so the vector may have moved.
        Find(container)->notifying = false;
    }
    DropIdle();
}

} // namespace

bool SetFocusObject(RootWindow* container, InputableUIObject* object)
{
    if (!container)
        return false;
    Entry* entry = Find(container);
    if (!entry) {
        if (!object)
            return true;
        Entries().push_back(Entry{container, nullptr, nullptr, false});
        entry = &Entries().back();
    }
    if (entry->object == object || (!object && entry->notifying))
        return true;
    Replace(container, *entry, object);
    return true;
}

InputableUIObject* GetFocusObject(const RootWindow* container)
{
    const Entry* entry = container ? Find(container) : nullptr;
    return entry ? entry->object.get() : nullptr;
}

bool DispatchInput(RootWindow* container, uint32_t message, uintptr_t wParam,
                   intptr_t lParam, bool& handled)
{
    if (!container)
        return false;
    Entry* entry = Find(container);
    if (!entry || !entry->object)
        return true;
    if (entry->object->GetRoot() != entry->root) {
        Replace(container, *entry, nullptr);
        return true;
    }
    // The object may leave the registry while it handles the message.
    RefPtr<InputableUIObject> object = entry->object;
    return object->HandleInput(message, wParam, lParam, handled);
}

} // namespace Sarnic::InputFocus
