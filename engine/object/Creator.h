#pragma once

#include <utility>

namespace Sarnic {

// The creation mixin of a concrete engine class C (class C : public Base, public
// Creator<C>). It adds no data and no virtual slots. CreateInstance returns a new C whose
// one reference belongs to the caller, who releases it (Object::Release) when done. A class
// whose constructor is not public declares `friend class Creator<C>;`.
template <typename C>
class Creator {
public:
    template <typename... Args>
    static C* CreateInstance(Args&&... args)
    {
        return new C(std::forward<Args>(args)...);
    }
};

} // namespace Sarnic
