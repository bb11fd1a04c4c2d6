#include "host/InputFocus.h"

#include <algorithm>

#include "host/InputableUIObject.h"

namespace Sarnic::InputFocus {

namespace {

struct Entry {
    WinContainer* container;
    InputableUIObject* object; // one reference
    // The previous object is being told that it lost the focus.
    bool notifying;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

Entry* Find(const WinContainer* container)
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

} // namespace

bool SetFocusObject(WinContainer* container, InputableUIObject* object)
{
    if (!container)
        return false;
    Entry* entry = Find(container);
    if (!entry) {
        if (!object)
            return true;
        Entries().push_back(Entry{container, nullptr, false});
        entry = &Entries().back();
    }
    if (entry->object == object || (!object && entry->notifying))
        return true;
    if (object)
        object->AddRef();
    InputableUIObject* old = entry->object;
    entry->object = object;
    if (old) {
        entry->notifying = true;
        old->SetFocus(false);
        // The hook may have added entries, so the vector may have moved.
        Find(container)->notifying = false;
        old->Release();
    }
    DropIdle();
    return true;
}

bool DispatchInput(WinContainer* container, uint32_t message, uintptr_t wParam,
                   intptr_t lParam, bool& handled)
{
    if (!container)
        return false;
    Entry* entry = Find(container);
    if (!entry || !entry->object)
        return true;
    // The object may leave the registry while it handles the message.
    InputableUIObject* object = entry->object;
    object->AddRef();
    const bool result = object->HandleInput(message, wParam, lParam, handled);
    object->Release();
    return result;
}

} // namespace Sarnic::InputFocus
