#pragma once

#include "core/SNData.h"
#include "snOrvix.h"

namespace Sarnic {

// The property table of a "Controller" or "Layout" element: every attribute except "type"
// (so "id" too), each as a string under its name. Always a table, empty when there is
// nothing to store.
SNData ReadPropertyTable(const snOrvixTag* element);

// The object that the factory makes for the element's "type", read from the element with
// the property-table reader; null when "type" is absent or not registered.
template <typename Reader, typename Factory>
typename Factory::BaseType* CreateFromType(const snOrvixTag* element, const Factory& factory)
{
    auto* object = factory.Create(snGetOrvixTagAttr(element, "type"));
    if (object)
        Reader().Read(element, object);
    return object;
}

} // namespace Sarnic
