#pragma once

// OLE beside the window headers: WinApi.h leaves it out (WIN32_LEAN_AND_MEAN).
#include "platform/win32/WinApi.h"

#include <ole2.h>
