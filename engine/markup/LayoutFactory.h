#pragma once

#include "core/Singleton.h"
#include "markup/TypeFactory.h"

namespace Sarnic {

class Layout;

// The process-wide factory of layouts, keyed by the layout type names. Filled once at
// library load.
class LayoutFactory : public TypeFactory<Layout>, public Framework::Singleton<LayoutFactory> {
private:
    friend class Framework::Singleton<LayoutFactory>;
    LayoutFactory() = default;
};

// Hands the factory the creation function of layout class T under T's type name.
template <typename T>
class LayoutNodeCreator {
public:
    static void RegisterNode()
    {
        LayoutFactory::Instance().Register(T::TypeName, &BaseCreator<T, Layout>::CreateAsBase);
    }
};

} // namespace Sarnic
