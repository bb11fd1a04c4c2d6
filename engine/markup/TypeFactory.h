#pragma once

#include <map>
#include <string>

#include "object/Creator.h"

namespace Sarnic {

// A registry from type names (exact byte comparison) to creation functions of classes
// derived from Base. Markup selects the class of a "Controller" or "Layout" element by its
// "type" attribute through one of these.
template <typename Base>
class TypeFactory {
public:
    using BaseType = Base;
    // A new object with one reference, the caller's.
    using CreateFunction = Base* (*)();

    // Adds the name unless it is registered already: the first registration of a name wins.
    void Register(const char* typeName, CreateFunction create)
    {
        if (typeName && create)
            creators_.emplace(typeName, create);
    }

    // A new object with one reference, or null when the name is not registered.
    Base* Create(const char* typeName) const
    {
        if (!typeName)
            return nullptr;
        auto found = creators_.find(typeName);
        return found == creators_.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, CreateFunction> creators_;
};

// The creation function a factory keeps for class T: a new T, returned as its base class,
// with one reference.
template <typename T, typename Base>
class BaseCreator {
public:
    static Base* CreateAsBase() { return Creator<T>::CreateInstance(); }
};

} // namespace Sarnic
