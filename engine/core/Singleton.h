#pragma once

namespace Sarnic::Framework {

// Base of the process-wide registries: one instance, made on first use, destroyed when the
// library unloads (a function-local static, so construction order across files never matters).
template <typename T>
class Singleton {
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};

} // namespace Sarnic::Framework
