// The library's entry routine: loading runs the static construction of the engine and
// nothing else; thread notifications are switched off.
#include "platform/win32/WinApi.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(instance);
    return TRUE;
}
