/*
 * Checks when a script reference is handed to the release hook. The fixture installs a hook that
 * notes each released number in a global list, emptied before each test, and removes it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/LuaObj.h"

namespace Sarnic {
namespace {

std::vector<int32_t> g_released;
void RecordRelease(int32_t ref)
{
    g_released.push_back(ref);
}

class LuaObjTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_released.clear();
        LuaObj::SetReleaseHook(&RecordRelease);
    }
    void TearDown() override { LuaObj::SetReleaseHook(nullptr); }
};

TEST_F(LuaObjTest, LastHandleReleasesTheReferenceOnce)
{
    {
        LuaRef a = LuaRef::Make(12);
        LuaRef b = a;
        // Only one of two handles lets go here, so nothing may be released until b leaves the
        // scope.
        a = LuaRef();
        EXPECT_TRUE(g_released.empty());
        EXPECT_EQ(b->GetRef(), 12);
    }
    EXPECT_EQ(g_released, std::vector<int32_t>{12});
}

TEST_F(LuaObjTest, NilReferenceIsNeverReleased)
{
    {
        LuaRef nil;
        EXPECT_TRUE(nil->IsNil());
        EXPECT_EQ(nil->GetRef(), LuaObj::kNoRef);
    }
    EXPECT_TRUE(g_released.empty());
}

TEST_F(LuaObjTest, ResetReleasesTheOldReference)
{
    LuaObj obj(3);
    obj.Reset(4);
    EXPECT_EQ(g_released, std::vector<int32_t>{3});
    // Reset without an argument releases 4 and leaves nil, so the destructor has nothing more to
    // release.
    obj.Reset();
    EXPECT_EQ(g_released, (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(obj.IsNil());
}

TEST_F(LuaObjTest, WithoutHookReleaseOnlyForgets)
{
    LuaObj::SetReleaseHook(nullptr);
    {
        LuaObj obj(5);
    }
    EXPECT_TRUE(g_released.empty());
}

} // namespace
} // namespace Sarnic
