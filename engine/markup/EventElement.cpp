#include "markup/EventElement.h"

#include "object/ObjectBinder.h"
#include "object/UIObject.h"
#include "object/UIObjectBinder.h"

namespace Sarnic {

bool objectEventBindingDisabled = false;

void ReadEventHandlers(const snOrvixTag* eventElement, ObjectBinder& binder)
{
    const int count = snGetOrvixTagSubTagCount(eventElement);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* handler = snGetOrvixTagSubTag(eventElement, i, 0);
        const char* eventName = snGetOrvixTagName(handler);
        if (!eventName)
            continue;
        if (const char* functionName = snGetOrvixTagAttr(handler, "value"))
            binder.BindFunction(eventName, functionName);
        else if (const char* code = snGetOrvixTagValue(handler))
            binder.BindCode(eventName, code);
    }
}

void ReadObjectEventElement(const snOrvixTag* eventElement, UIObject& object)
{
    if (objectEventBindingDisabled || snGetOrvixTagSubTagCount(eventElement) == 0)
        return;
    ReadEventHandlers(eventElement, *object.GetBinder());
}

} // namespace Sarnic
