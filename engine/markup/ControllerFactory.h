#pragma once

#include "core/Singleton.h"
#include "markup/TypeFactory.h"

namespace Sarnic {

class Controller;

// The process-wide factory of controllers, keyed by the controller type names. Filled
// once at library load.
class ControllerFactory : public TypeFactory<Controller>,
                          public Framework::Singleton<ControllerFactory> {
private:
    friend class Framework::Singleton<ControllerFactory>;
    ControllerFactory() = default;
};

// Hands the factory the creation function of controller class T under T's type name.
template <typename T>
class ControllerNodeCreator {
public:
    static void RegisterNode()
    {
        ControllerFactory::Instance().Register(T::TypeName, &BaseCreator<T, Controller>::CreateAsBase);
    }
};

} // namespace Sarnic
