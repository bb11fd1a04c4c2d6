#pragma once

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "HoverTrackerTestAccess.h"
#include "TestViews.h"
#include "VisualTestObjects.h"
#include "core/RefPtr.h"

namespace Sarnic::Test {

// A container whose root view (200 x 100 at 120, 80, transparent background) holds one
// opaque box at (20, 20, 60, 50), with its host; the window exists, hidden.
class ContainerFixture : public testing::Test {
protected:
    static constexpr SNRect kRootRect{120, 80, 320, 180};
    static constexpr SNRect kBoxRect{20, 20, 60, 50};

    void SetUp() override
    {
        root = AdoptRef(RecordingView::CreateInstance());
        root->SetRect(kRootRect, false);
        box = AddBox(*root, kBoxRect, 0xFFFF0000);
        container = new WinContainer;
        host.container = container;
        hwnd = container->Create("Test", SNRect(0, 0, 10, 10));
        ASSERT_TRUE(hwnd);
        container->SetHost(&host);
        container->SetRootView(root.get());
    }

    void TearDown() override
    {
        if (IsWindow(hwnd))
            DestroyWindow(hwnd);
        PumpMessages();
        // The hover tracker holds the object the mouse entered last.
        HoverTrackerTestAccess::LetGo();
        root.Reset();
    }

    // Shows the window without activating it and lets it paint. Showing a layered window
    // exposes nothing, so the whole window is invalidated, as its owner does.
    void ShowAndPaint()
    {
        ShowWindow(hwnd, SW_SHOWNA);
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    }

    RECT WindowRect() const
    {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }

    RefPtr<RecordingView> root;
    ColorBox* box = nullptr; // the root's child
    TestHost host;
    WinContainer* container = nullptr;
    HWND hwnd = nullptr;
};

} // namespace Sarnic::Test
