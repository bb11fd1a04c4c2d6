#pragma once

#include "snOrvix.h"

namespace Sarnic {

class Object;

// The root of the markup readers. Readers are stateless: one is made for one reading and
// dropped right after it. A reader's Read first calls its base reader's Read, so the base
// attributes of an element are read before the class's own. Markup is forgiving: what is
// absent or does not fit keeps the field's value, and nothing is reported.
class Serializer {
public:
    virtual ~Serializer() = default;
};

// Reads the "id" of every engine object.
class ObjectSerializer : public Serializer {
public:
    void Read(const snOrvixTag* element, Object* object) const;
};

} // namespace Sarnic
