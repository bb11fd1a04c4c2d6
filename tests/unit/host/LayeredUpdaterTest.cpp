/*
 * Tests how the layered updater pushes a surface to a window, with the indirect update and without
 * it. The fixture supplies a visible layered window and a filled surface of the same size, and
 * PushNow sends that surface through the shared updater. A probe alive during the call shows
 * whether the indirect update ran and with which values, while the return value tells success from
 * failure.
 */
#include <gtest/gtest.h>

#include "HostTestSupport.h"

namespace Sarnic::Test {
namespace {

// A plain layered pop-up window of the system's static class, 40 x 30 at (50, 60).
class LayeredUpdaterTest : public testing::Test {
protected:
    void SetUp() override
    {
        hwnd = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 50,
                               60, 40, 30, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(hwnd);
        ShowWindow(hwnd, SW_SHOWNA);
        surface.Create(40, 30);
        auto* bits = static_cast<uint32_t*>(surface.GetBits());
        for (int i = 0; i < 40 * 30; ++i)
            bits[i] = 0x80400000;
    }
    void TearDown() override { DestroyWindow(hwnd); }

    bool PushNow(const SNRect& dirty)
    {
        // The alpha is fixed at 200 so that a test can recognise it in the recorded push.
        return LayeredUpdater::Instance().PushToWindow(hwnd, surface.GetDeviceContext(), dirty,
                                                       200);
    }

    HWND hwnd = nullptr;
    DibSurface surface;
};

TEST_F(LayeredUpdaterTest, TheIndirectUpdateGetsTheDirtyRectangleAndTheAlpha)
{
    if (!LayeredUpdaterProbe::SystemHasIndirectUpdate())
        GTEST_SKIP() << "this system has no UpdateLayeredWindowIndirect";
    LayeredUpdaterProbe probe;
    EXPECT_TRUE(PushNow(SNRect(5, 6, 15, 16)));
    const std::vector<Push> pushes = probe.Take();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].window, hwnd);
    EXPECT_EQ(pushes[0].dirty, SNRect(5, 6, 15, 16));
    EXPECT_EQ(pushes[0].alpha, 200);
    // The window stays where it is: the update uses its own position and size.
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 50);
    // The bottom edge is 60 + 30 = 90, so the height is checked along with the position.
    EXPECT_EQ(r.bottom, 90);
}

TEST_F(LayeredUpdaterTest, WithoutTheIndirectUpdateThePlainUpdateIsUsed)
{
    LayeredUpdaterProbe probe(/*plainOnly=*/true);
    EXPECT_TRUE(PushNow(SNRect(0, 0, 40, 30)));
    // Success with an empty record tells this path from the indirect one, whose push would appear
    // here.
    EXPECT_TRUE(probe.Take().empty());
}

TEST_F(LayeredUpdaterTest, AMinimizedWindowGetsNothingAndTheAnswerIsTrue)
{
    ShowWindow(hwnd, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(hwnd));
    LayeredUpdaterProbe probe;
    // The answer alone cannot tell a skipped push from a completed one; the empty record does.
    EXPECT_TRUE(PushNow(SNRect(0, 0, 40, 30)));
    EXPECT_TRUE(probe.Take().empty());
}

TEST_F(LayeredUpdaterTest, AWindowThatIsNotLayeredFails)
{
    // Replaces the whole extended style, which drops WS_EX_LAYERED, the bit both kinds of update
    // need.
    SetWindowLongW(hwnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    for (bool plainOnly : {false, true}) {
        // Made anew in each round, so one probe is gone before the next takes its place.
        LayeredUpdaterProbe probe(plainOnly);
        EXPECT_FALSE(PushNow(SNRect(0, 0, 40, 30))) << plainOnly;
    }
}

} // namespace
} // namespace Sarnic::Test
