#include "platform/win32/WinApi.h"

#include "api/EnvInit.h"

// The flat start-up call of gdiplus.dll, declared here: the MinGW GDI+ headers are C++
// headers that want the whole of <windows.h> with min and max macros.
extern "C" int WINAPI GdiplusStartup(ULONG_PTR* token, const void* input, void* output);

namespace Sarnic {

static_assert(sizeof(GdiplusStart) == 4 + sizeof(void*) + 4 + 4,
              "GdiplusStart has the layout of GdiplusStartupInput");

uintptr_t StartGdiplus(const GdiplusStart& input)
{
    ULONG_PTR token = 0;
    // Status 0 is Ok; without a background-thread suppression no output is needed.
    if (GdiplusStartup(&token, &input, nullptr) != 0)
        return 0;
    return token;
}

} // namespace Sarnic
