#pragma once

#include <cstdint>
#include <utility>

#include "core/RefPtr.h"
#include "object/Creator.h"
#include "object/Object.h"

namespace Sarnic::Test {

// A new T held by the test: the creator's one reference goes into the RefPtr, so the object
// is released when the test's scope ends, also when an assertion leaves it early.
template <typename T, typename... Args>
RefPtr<T> MakeRef(Args&&... args)
{
    return AdoptRef(Creator<T>::CreateInstance(std::forward<Args>(args)...));
}

// The count of references an object has (its creator's included). The one place a test
// reads the count: AddRef answers it, the Release gives the probe's reference back.
inline int32_t References(Object& object)
{
    const int32_t count = object.AddRef() - 1;
    object.Release();
    return count;
}

} // namespace Sarnic::Test
