#pragma once

#include "snOrvix.h"

namespace Sarnic {

class ObjectBinder;
class UIObject;

// Load-only mode switches it on for the rest of the process: the "Event" elements of
// visual objects are then skipped, also for views the host creates later.
extern bool objectEventBindingDisabled;

// Binds every child of an "Event" element, in document order: the child's name is the
// event name; its "value" attribute names a script function, or else its text is script
// code. A child with neither, or without a name, is skipped; names that are not events of
// the binder change nothing.
void ReadEventHandlers(const snOrvixTag* eventElement, ObjectBinder& binder);

// The "Event" element of a visual object: skipped while binding is off or when it has no
// children; otherwise its handlers go to the object's binder (created here on first need).
void ReadObjectEventElement(const snOrvixTag* eventElement, UIObject& object);

} // namespace Sarnic
