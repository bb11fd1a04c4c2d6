#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "WineDetect.h"

bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
