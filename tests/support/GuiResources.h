#pragma once

namespace Sarnic::Test {

// The GDI and USER objects of this process that windows can leak.
struct GuiCounts {
    unsigned long gdi = 0;
    unsigned long user = 0;
    bool operator==(const GuiCounts& o) const { return gdi == o.gdi && user == o.user; }
};

// GetGuiResources where the system counts (Windows). Wine answers 0 there: under Wine the
// GDI objects are counted by walking the handle table and the USER objects as this thread's
// windows, which is what a window could leave behind. Link sn_test_gui.
GuiCounts CountGuiResources();

} // namespace Sarnic::Test
