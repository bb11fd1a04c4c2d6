#pragma once

#include <cstdint>

struct snGraphicCanvas;

namespace Sarnic {

// Runs a drag of an image out of the engine and returns when it was dropped or cancelled:
// the image (which stays the caller's), the point of the image that stays under the
// pointer, the image's size, and the text the drop target receives (null for none).
using DragRunner = void (*)(snGraphicCanvas* image, int32_t hotX, int32_t hotY, int32_t width,
                            int32_t height, const char* text);

// The window host installs its drag-and-drop loop here when the library loads; without one
// (systems without it) a drag does not start.
void SetDragRunner(DragRunner runner);
DragRunner GetDragRunner();

} // namespace Sarnic
