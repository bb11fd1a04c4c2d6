#include "host/win32/DragDrop.h"

#include <cstring>
#include <vector>

#include "core/RefPtr.h"
#include "host/DragBlock.h"
#include "host/win32/COleDataObject.h"
#include "host/win32/COleDropSource.h"
#include "host/win32/ContentView.h"
#include "platform/Platform.h"

namespace Sarnic::Windows {

namespace {

// The thread's one drag; the hook serves the same thread.
DragState g_drag;
DragLoopCall g_dragLoop = &DoDragDrop;

// Moves the image with the pointer; the record's point is in screen coordinates.
LRESULT CALLBACK DragHook(int code, WPARAM message, LPARAM record)
{
    if (code >= 0 && message == WM_MOUSEMOVE && g_drag.window) {
        const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(record);
        // Without activation: the image must never take the activation from the window
        // the drag started in.
        SetWindowPos(g_drag.window, nullptr, mouse->pt.x - g_drag.hot.x,
                     mouse->pt.y - g_drag.hot.y, 0, 0,
                     SWP_NOSIZE | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    }
    return CallNextHookEx(g_drag.hook, code, message, record);
}

// A new movable memory object holding the block, or null.
HGLOBAL CopyToGlobal(const std::vector<uint8_t>& block)
{
    HGLOBAL memory = GlobalAlloc(GHND, block.size());
    if (!memory)
        return nullptr;
    void* bytes = GlobalLock(memory);
    if (!bytes) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(bytes, block.data(), block.size());
    GlobalUnlock(memory);
    return memory;
}

// Hands the memory object to the data object, which owns it from then on.
bool Offer(COleDataObject& data, HGLOBAL memory)
{
    FORMATETC format = {static_cast<CLIPFORMAT>(data.GetFormat()), nullptr, 0, 0, TYMED_HGLOBAL};
    STGMEDIUM medium = {};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = memory;
    medium.pUnkForRelease = nullptr;
    return data.SetData(&format, &medium, TRUE) == S_OK;
}

// The image under the pointer; null when its window cannot be made (the drag runs on
// without an image).
HWND ShowImage(snGraphicCanvas* image, int32_t width, int32_t height)
{
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    auto* view = new ContentView();
    HWND window = view->Create(image, cursor.x - g_drag.hot.x, cursor.y - g_drag.hot.y, width,
                               height);
    // A view with a window deletes itself after the window's last message.
    if (!window)
        delete view;
    return window;
}

void Drag(COleDataObject& data, COleDropSource& source)
{
    DWORD effect = 0;
    if (g_dragLoop(&data, &source, DROPEFFECT_MOVE, &effect) == CO_E_NOTINITIALIZED) {
        OleInitialize(nullptr);
        g_dragLoop(&data, &source, DROPEFFECT_MOVE, &effect);
    }
}

} // namespace

const DragState& CurrentDragState()
{
    return g_drag;
}

void SetDragLoopCall(DragLoopCall call)
{
    g_dragLoop = call ? call : &DoDragDrop;
}

void RunDragDrop(snGraphicCanvas* image, int32_t hotX, int32_t hotY, int32_t width,
                 int32_t height, const char* text)
{
    if (g_drag.running) {
        Platform::DebugOutput("[View:DragOut]:a drag is running already; this one is ignored");
        return;
    }
    auto source = AdoptRef(new COleDropSource());
    auto data = AdoptRef(new COleDataObject());
    HGLOBAL memory = CopyToGlobal(DragBlock::Build(text));
    if (!memory)
        return;
    if (!Offer(*data, memory)) {
        GlobalFree(memory);
        return;
    }

    g_drag.running = true;
    g_drag.hot = {hotX, hotY};
    g_drag.window = ShowImage(image, width, height);
    HWND window = g_drag.window;
    if (!g_drag.hook)
        g_drag.hook = SetWindowsHookExW(WH_MOUSE, &DragHook, GetModuleHandleW(nullptr),
                                        GetCurrentThreadId());
    Drag(*data, *source);

    g_drag.window = nullptr;
    if (g_drag.hook)
        UnhookWindowsHookEx(g_drag.hook);
    g_drag.hook = nullptr;
    if (window)
        DestroyWindow(window);
    g_drag.running = false;
}

} // namespace Sarnic::Windows
