#pragma once

#include <cstdint>
#include <string>

#include "RgbaImage.h"
#include "snEngine.h"

namespace snrender {

// Draws the view with snRenderTo at the canvas origin onto a new canvas of the given size,
// cleared to transparent, and answers the canvas as straight RGBA. False when the canvas
// cannot be made (a side below 1 or beyond the graphics library's limits) or the view did
// not draw (not registered, or invisible).
bool RenderView(snEngineView* view, int32_t width, int32_t height, RgbaImage& image);

// The premultiplied canvas pixels of (0, 0, width, height) as straight RGBA.
bool CanvasToRgba(snGraphicCanvas* canvas, int32_t width, int32_t height, RgbaImage& image);

// Reads a markup file whose root is "View" and draws it at its "size" (width and height
// above 0 override it). Paths in the markup are relative to the markup file's folder. On
// failure the message says why.
bool RenderMarkupFile(const std::string& path, int32_t width, int32_t height, RgbaImage& image,
                      std::string& error);

// Draws the view file as the running application shows it: the application document is
// read first (without running a script: its fonts, templates and resources), both from the
// application's folder, and the view's paths resolve from there too. Messages about the
// view name it relative to that folder.
bool RenderApplicationView(const std::string& application, const std::string& path,
                           int32_t width, int32_t height, RgbaImage& image, std::string& error);

} // namespace snrender
