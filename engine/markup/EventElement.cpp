/*
 * Turns the children of an "Event" element into bindings on an ObjectBinder.
 * ReadObjectEventElement is the guarded way in for visual objects and passes on to
 * ReadEventHandlers, which binds each child and reports names the binder does not know.
 */
#include "markup/EventElement.h"

#include "core/MarkupPlace.h"
#include "core/NearestName.h"
#include "markup/ElementCheck.h"
#include "object/ObjectBinder.h"
#include "object/UIObject.h"
#include "object/UIObjectBinder.h"

namespace Sarnic {

// Only ReadObjectEventElement consults this switch; a direct call of ReadEventHandlers binds
// regardless.
bool objectEventBindingDisabled = false;

namespace {

void ReportUnknownEvent(const snOrvixTag* handler, const char* eventName, ObjectBinder& binder)
{
    const std::string nearest = NearestName(eventName, binder.EventNames());
    ReportAtElement(handler, "<" + std::string(eventName) + "> is not an event here" +
                                 (nearest.empty() ? "" : "; did you mean <" + nearest + ">?"));
}

} // namespace

void ReadEventHandlers(const snOrvixTag* eventElement, ObjectBinder& binder)
{
    ReportUnreadAttributes(eventElement);
    const int count = snGetOrvixTagSubTagCount(eventElement);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* handler = snGetOrvixTagSubTag(eventElement, i, 0);
        const char* eventName = snGetOrvixTagName(handler);
        if (!eventName)
            continue;
        // Starts as true so that a child with neither function name nor code is passed over
        // without a report.
        bool known = true;
        // The attribute wins: when it is present, the child's text is not looked at.
        if (const char* functionName = snGetOrvixTagAttr(handler, "value")) {
            known = binder.BindFunction(eventName, functionName);
            binder.SetBindingPlace(eventName, PlaceOf(handler));
        } else if (const char* code = snGetOrvixTagValue(handler)) {
            known = binder.BindCode(eventName, code);
        }
        if (!known)
            ReportUnknownEvent(handler, eventName, binder);
    }
}

void ReadObjectEventElement(const snOrvixTag* eventElement, UIObject& object)
{
    // Returning before GetBinder avoids creating a binder for an object that has nothing to bind.
    if (objectEventBindingDisabled || snGetOrvixTagSubTagCount(eventElement) == 0)
        return;
    ReadEventHandlers(eventElement, *object.GetBinder());
}

} // namespace Sarnic
