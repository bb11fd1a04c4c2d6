#pragma once

#include <cstdint>

#include "host/win32/OleHeaders.h"

struct snGraphicCanvas;

namespace Sarnic::Windows {

// What a running drag keeps, for the one drag the thread may run at a time: the thread's
// mouse hook that moves the image window, the image window and the hot spot.
struct DragState {
    HHOOK hook = nullptr;
    HWND window = nullptr;
    POINT hot = {0, 0};
    bool running = false;
};

const DragState& CurrentDragState();

// The call that runs OLE's drag loop, DoDragDrop's own signature. Tests put a stand-in in
// its place to give the answers Wine never gives; null puts DoDragDrop back.
using DragLoopCall = HRESULT(STDAPICALLTYPE*)(IDataObject*, IDropSource*, DWORD, DWORD*);
void SetDragLoopCall(DragLoopCall call);

// Drags the image out of the engine with OLE drag and drop and returns when it was dropped
// (left button released) or cancelled (Escape). The data is the drag block of the text in
// the format "RW_OLE_DRAG_DROP_FORMAT"; while the drag runs, a click-through top-most copy
// of the image (which stays the caller's) follows the pointer with the hot spot under it.
// OLE is initialised on the thread when the first drag needs it and stays so. A drag asked
// for while one runs (from a timer inside the drag's loop) is refused.
void RunDragDrop(snGraphicCanvas* image, int32_t hotX, int32_t hotY, int32_t width,
                 int32_t height, const char* text);

} // namespace Sarnic::Windows
