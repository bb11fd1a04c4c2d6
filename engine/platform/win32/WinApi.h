#pragma once

// The Windows headers as the engine's Windows files use them. Every Windows source of the
// engine includes this header instead of <windows.h>, so the macro settings and clean-up
// stay in one place and out of the portable headers.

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
// name (View::GetObject, a text's DrawText, ...). Windows files call the W functions by name.
#undef CreateWindow
#undef DefWindowProc
#undef DrawText
#undef GetObject
#undef LoadCursor
#undef PostMessage
#undef RegisterClass
#undef SendMessage
#undef SetWindowText
