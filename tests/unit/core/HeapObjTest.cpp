/*
 * Checks the counted handle heap_obj by watching how many handles share a block and how many
 * objects are alive. Counted raises a static counter in its constructors and lowers it in its
 * destructor, so tests that read it set it to zero first.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/HeapObj.h"

namespace Sarnic {
namespace {

struct Counted {
    static int alive;
    int value = 0;
    Counted() { ++alive; }
    explicit Counted(int v) : value(v) { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(HeapObjTest, CountFollowsHandles)
{
    Counted::alive = 0;
    {
        // A default handle makes an object of its own; a handle that holds nothing comes from
        // Empty or from a move.
        heap_obj<Counted> a;
        EXPECT_EQ(a.ShareCount(), 1);
        EXPECT_EQ(Counted::alive, 1);
        {
            heap_obj<Counted> b = a;
            heap_obj<Counted> c;
            c = b;
            EXPECT_EQ(a.ShareCount(), 3);
            EXPECT_TRUE(c.SharesWith(a));
            c->value = 4;
            EXPECT_EQ(a->value, 4);
            EXPECT_EQ(Counted::alive, 1); // c's own block went at the assignment
        }
        EXPECT_EQ(a.ShareCount(), 1);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(HeapObjTest, EmptyAndMovedHandlesHoldNothing)
{
    Counted::alive = 0;
    heap_obj<Counted> empty = heap_obj<Counted>::Empty();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.ShareCount(), 0);
    EXPECT_EQ(empty.get(), nullptr);
    heap_obj<Counted> copy = empty;
    EXPECT_TRUE(copy.IsEmpty());

    heap_obj<Counted> made = heap_obj<Counted>::Make(8);
    EXPECT_EQ(made->value, 8);
    heap_obj<Counted> taken = std::move(made);
    EXPECT_TRUE(made.IsEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(taken.ShareCount(), 1);
    // Assigning the empty handle drops the last share of the block, so the object dies here, while
    // the handles are still in scope.
    taken = std::move(empty);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(HeapObjTest, SelfAssignmentKeepsTheBlock)
{
    heap_obj<Counted> a = heap_obj<Counted>::Make(3);
    const heap_obj<Counted>& alias = a;
    // Dropping the old block before taking the new one would destroy the object here, as the count
    // is 1.
    a = alias;
    EXPECT_EQ(a.ShareCount(), 1);
    EXPECT_EQ(a->value, 3);
}

} // namespace
} // namespace Sarnic
