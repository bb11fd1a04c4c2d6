#pragma once

// The Windows headers as the host's files use them. Every Windows file of this folder
// includes this header first, so the macro clean-up stays in one place and out of the
// portable headers.

// The wide-character interface throughout: the generic names (IDC_ARROW, ...) are the W ones.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// Generic-name macros of the Windows headers that would rename engine members of the same
// name (View::GetObject, a text's DrawText, ...). The host calls the W functions by name.
#undef CreateWindow
#undef DefWindowProc
#undef DrawText
#undef GetObject
#undef LoadCursor
#undef PostMessage
#undef RegisterClass
#undef SendMessage
#undef SetWindowText
