#pragma once

// The windows of window controllers in this build: on Windows the window containers of
// this layer; elsewhere none, and every window is headless (NativeWindow.h). The same for
// the drag of a view's "DragOut": OLE drag and drop on Windows; elsewhere a drag does not
// start. Like the other load lists this header is compiled only where every layer is
// linked (the library's load code, tests of the window controller).

#if defined(_WIN32)
#include "host/win32/DragDrop.h"
#include "host/win32/WinContainerWindow.h"
#include "object/DragRunner.h"
#endif

namespace Sarnic {

inline void InstallWindowSystem()
{
#if defined(_WIN32)
    SetNativeWindowMaker(&WinContainerWindow::Make);
    SetDragRunner(&Windows::RunDragDrop);
#endif
}

} // namespace Sarnic
