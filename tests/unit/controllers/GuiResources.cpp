#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>

#include "GuiResources.h"

namespace Sarnic::Test {

namespace {

// Wine's entry of the GDI handle table that the process environment block points to
// (GdiSharedHandleTable, offset 0x94 in a 32-bit block): 24 bytes, the object's kind in
// byte 14, the stock-object flag in the top bit of byte 12.
struct WineGdiEntry {
    uint64_t object;
    uint32_t owner;
    uint8_t extType;
    uint8_t generation;
    uint8_t type;
    uint8_t flags;
    uint64_t user;
};
static_assert(sizeof(WineGdiEntry) == 24, "Wine's GDI handle entry");
constexpr unsigned kWineGdiHandles = 0x10000;
constexpr size_t kGdiTableOffsetInPeb = 0x94;

// The 32-bit process environment block, at offset 0x30 of the thread block (segment fs).
const unsigned char* ProcessBlock()
{
    const unsigned char* peb = nullptr;
    __asm__("movl %%fs:0x30, %0" : "=r"(peb));
    return peb;
}

unsigned long CountWineGdiObjects()
{
    const auto* table =
        *reinterpret_cast<const WineGdiEntry* const*>(ProcessBlock() + kGdiTableOffsetInPeb);
    unsigned long count = 0;
    for (unsigned i = 0; table && i < kWineGdiHandles; ++i) {
        if (table[i].type && !(table[i].extType & 0x80))
            ++count;
    }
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
    if (counts.gdi == 0 && counts.user == 0)
        counts = GuiCounts{CountWineGdiObjects(), CountThreadWindows()};
    return counts;
}

} // namespace Sarnic::Test
