#pragma once

#include <cstring>
#include <type_traits>

#include "object/Creator.h"
#include "object/UIObject.h"
#include "snOrvix.h"

namespace Sarnic {

namespace Detail {
// The element name of a reader's class: its type name, unless the reader names the element
// itself (ElementName), as the readers of classes without a script class do: their type
// name is empty.
template <typename R, typename = void>
struct ElementNameOf {
    static constexpr const char* value = R::ObjectType::TypeName;
};
template <typename R>
struct ElementNameOf<R, std::void_t<decltype(R::ElementName)>> {
    static constexpr const char* value = R::ElementName;
};
} // namespace Detail

// The static entry points of a reader R, whose class (R::ObjectType, T below) is named in
// markup by its type name. Stateless: no data, no virtual operations. Readers that take
// more than the element (the view reader's callback) receive the extra arguments in Read.
//
// Classes that are not readers carry the mixin too, as a label of their own class; for
// them the entry points are never instantiated.
template <typename R>
class SerializerLabel {
public:
    // When the element name is exactly T's element name: a new T, read from the element, with
    // one reference that belongs to the caller. Otherwise null, and nothing is created.
    template <typename... Extra>
    static auto CreateFromTag(const char* name, const snOrvixTag* element, Extra... extra)
    {
        using T = typename R::ObjectType;
        T* object = nullptr;
        if (name && std::strcmp(name, Detail::ElementNameOf<R>::value) == 0) {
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
