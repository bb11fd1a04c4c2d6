/*
 * Turns the attributes of an element into a table of strings; child elements and text are not
 * looked at.
 */
#include "markup/PropertyTable.h"

#include <cstring>

namespace Sarnic {

SNData ReadPropertyTable(const snOrvixTag* element)
{
    SNData table = SNData::MakeTable();
    const int count = snGetOrvixTagAttrCount(element);
    for (int i = 0; i < count; ++i) {
        const char* name = snGetOrvixTagAttrName(element, i);
        const char* value = snGetOrvixTagAttrValue(element, i);
        // With type="ListLayout" id="a", just "id" is stored.
        if (name && value && std::strcmp(name, "type") != 0)
            table[name] = SNData(value);
    }
    return table;
}

} // namespace Sarnic
