#pragma once

#include <cstring>

#include "object/Creator.h"
#include "object/UIObject.h"
#include "snOrvix.h"

namespace Sarnic {

// The static entry points of a reader R, whose class (R::ObjectType, T below) is named in
// markup by its type name. Stateless: no data, no virtual operations. Readers that take
// more than the element (the view reader's callback) receive the extra arguments in Read.
//
// Classes that are not readers carry the mixin too, as a label of their own class; for
// them the entry points are never instantiated.
template <typename R>
class SerializerLabel {
public:
    // When the element name is exactly T's type name: a new T, read from the element, with
    // one reference that belongs to the caller. Otherwise null, and nothing is created.
    template <typename... Extra>
    static auto CreateFromTag(const char* name, const snOrvixTag* element, Extra... extra)
    {
        using T = typename R::ObjectType;
        T* object = nullptr;
        if (name && std::strcmp(name, T::TypeName) == 0) {
            object = Creator<T>::CreateInstance();
            R().Read(element, object, extra...);
        }
        return object;
    }

    // For the visual readers: when the object's class is exactly T, reads the element into
    // it and answers it; otherwise null.
    template <typename... Extra>
    static auto ReadInto(UIObject* object, const snOrvixTag* element, Extra... extra)
    {
        using T = typename R::ObjectType;
        T* typed = nullptr;
        if (object && object->CheckType(T::TypeName)) {
            typed = static_cast<T*>(object);
            R().Read(element, typed, extra...);
        }
        return typed;
    }
};

} // namespace Sarnic
