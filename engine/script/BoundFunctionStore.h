#pragma once

#include <memory>
#include <vector>

namespace Sarnic {

// Keeps copies of bound member-function pointers for as long as the script state can call
// them: the registrations that carry them are temporary, and a member-function pointer does
// not fit in a light userdata. Free functions need no copy.
class BoundFunctionStore {
public:
    // A stable copy of the function, owned by the store.
    template <typename F>
    const F* Keep(const F& function)
    {
        auto holder = std::make_unique<Holder<F>>(function);
        const F* copy = &holder->function;
        copies_.push_back(std::move(holder));
        return copy;
    }

private:
    struct Copy {
        virtual ~Copy() = default;
    };
    template <typename F>
    struct Holder final : Copy {
        explicit Holder(const F& f) : function(f) {}
        F function;
    };

    std::vector<std::unique_ptr<Copy>> copies_;
};

} // namespace Sarnic
