/*
 * Recognises Wine by the extra function its ntdll.dll exports.
 */
#include "platform/win32/WinApi.h"

#include "WineDetect.h"

bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
