/*
 * Gives an object the "id" of its element; without that attribute the ID stays.
 */
#include "markup/Serializer.h"

#include "object/Object.h"

namespace Sarnic {

void ObjectSerializer::Read(const snOrvixTag* element, Object* object) const
{
    const char* id = snGetOrvixTagAttr(element, "id");
    if (object && id)
        object->SetID(id);
}

} // namespace Sarnic
