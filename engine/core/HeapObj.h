#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

namespace Sarnic {

// A shared cell: a handle to one heap block holding a T and a share count. Creating a
// handle allocates a block with a default T and count 1; copying a handle shares the block
// and adds 1; dropping a handle subtracts 1 and the last one destroys the block with its
// value. A handle may be empty (no block): see Empty(). Counts are plain integers, since
// values live on the user-interface thread only.
template <typename T>
class heap_obj {
public:
    heap_obj() : box_(new Box()) {}

    // A block holding T constructed from the arguments.
    template <typename... Args>
    static heap_obj Make(Args&&... args)
    {
        return heap_obj(new Box(std::forward<Args>(args)...));
    }
    static heap_obj Empty() { return heap_obj(nullptr); }

    heap_obj(const heap_obj& other) : box_(other.box_) { Share(); }
    heap_obj(heap_obj&& other) noexcept : box_(std::exchange(other.box_, nullptr)) {}
    heap_obj& operator=(const heap_obj& other)
    {
        heap_obj copy(other);
        Swap(copy);
        return *this;
    }
    heap_obj& operator=(heap_obj&& other) noexcept
    {
        heap_obj moved(std::move(other));
        Swap(moved);
        return *this;
    }
    ~heap_obj() { Drop(); }

    bool IsEmpty() const { return box_ == nullptr; }
    explicit operator bool() const { return box_ != nullptr; }

    T* get() const { return box_ ? &box_->value : nullptr; }
    T& operator*() const
    {
        assert(box_);
        return box_->value;
    }
    T* operator->() const
    {
        assert(box_);
        return &box_->value;
    }

    // How many handles share the block (0 for an empty handle).
    int32_t ShareCount() const { return box_ ? box_->count : 0; }
    bool SharesWith(const heap_obj& other) const { return box_ == other.box_; }

    void Swap(heap_obj& other) noexcept { std::swap(box_, other.box_); }

private:
    struct Box {
        template <typename... Args>
        explicit Box(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
        int32_t count = 1;
    };

    explicit heap_obj(Box* box) : box_(box) {}

    void Share()
    {
        if (box_) {
            assert(box_->count > 0 && "sharing a destroyed cell");
            ++box_->count;
        }
    }
    void Drop()
    {
        // Detach first: destroying the value may drop other handles that lead back here.
        Box* box = std::exchange(box_, nullptr);
        if (!box)
            return;
        assert(box->count > 0 && "releasing a destroyed cell");
        if (--box->count == 0)
            Destroy(box);
    }
    // Out of line: when GCC inlines the delete into callers that go on to read another
    // handle of the same block, it warns of a use after free it cannot rule out.
    [[gnu::noinline]] static void Destroy(Box* box) { delete box; }

    Box* box_;
};

} // namespace Sarnic
