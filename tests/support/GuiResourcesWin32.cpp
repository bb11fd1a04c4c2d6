#include "platform/win32/WinApi.h"

#include "GuiResources.h"

namespace Sarnic::Test {

namespace {

// Wine accepts a GDI handle's bare table index in place of the handle, so the table can be
// walked where GetGuiResources does not count.
unsigned long CountGdiTableEntries()
{
    unsigned long count = 0;
    for (UINT_PTR index = 1; index < 0x10000; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter)
{
    ++*reinterpret_cast<unsigned long*>(counter);
    return TRUE;
}

unsigned long CountThreadWindows()
{
    unsigned long count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace

GuiCounts CountGuiResources()
{
    HANDLE process = GetCurrentProcess();
    GuiCounts counts{GetGuiResources(process, GR_GDIOBJECTS),
                     GetGuiResources(process, GR_USEROBJECTS)};
    if (counts.gdi == 0)
        counts.gdi = CountGdiTableEntries();
    if (counts.user == 0)
        counts.user = CountThreadWindows();
    return counts;
}

} // namespace Sarnic::Test
