/*
 * Draws a view from markup into straight RGBA pixels. The two file-level functions differ in the
 * folder they work in and in whether an application is loaded first; both then go through
 * RenderRoot, which makes the view, settles the size and hands over to RenderView and
 * CanvasToRgba. Markup is parsed before the working directory changes, because the caller's paths
 * may be relative to the starting folder, while the view is made and drawn inside the new one.
 */
#include "ViewRenderer.h"

#include <cstddef>
#include <filesystem>

#include "MarkupFile.h"
#include "WorkingDirectory.h"
#include "core/TextForms.h"

namespace snrender {

namespace {

uint8_t Straight(uint32_t channel, uint32_t alpha)
{
    // Adding half the alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The alpha must not be 0, and a channel above its alpha is cut to 255.
    const uint32_t value = (channel * 255 + alpha / 2) / alpha;
    return static_cast<uint8_t>(value > 255 ? 255 : value);
}

// The "size" attribute of the root, read as the engine reads it.
bool ReadSize(const snOrvixTag* root, int32_t& width, int32_t& height)
{
    Sarnic::Type::SNSize size;
    if (!Sarnic::ReadSize(snGetOrvixTagAttr(root, "size"), size))
        return false;
    width = size.cx;
    height = size.cy;
    return true;
}

// Makes the view of the root in the working directory and draws it.
bool RenderRoot(const snOrvixTag* root, const std::string& path, int32_t width, int32_t height,
                RgbaImage& image, std::string& error)
{
    snEngineView* view = snCreateView(root, nullptr);
    if (!view) {
        error = path + ": the root element is not \"View\"";
        return false;
    }
    bool drawn = false;
    // If either side is below 1, the markup's size replaces both, so one given side alone has no
    // effect.
    if ((width < 1 || height < 1) && !ReadSize(root, width, height))
        error = path + ": the view has no \"size\"; give WIDTHxHEIGHT";
    else if (!(drawn = RenderView(view, width, height, image)))
        error = path + ": a view of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels cannot be drawn";
    snDestroyView(view);
    return drawn;
}

} // namespace

bool CanvasToRgba(snGraphicCanvas* canvas, int32_t width, int32_t height, RgbaImage& image)
{
    const snGraphicRect all{0, 0, width, height};
    snGraphicLock lock{};
    if (!LockCanvasBits(canvas, &lock, &all))
        return false;
    // The picture takes the size of the locked area, which the loops below follow as well.
    image.width = lock.width;
    image.height = lock.height;
    image.pixels.assign(static_cast<size_t>(lock.width) * static_cast<size_t>(lock.height) * 4, 0);
    uint8_t* out = image.pixels.data();
    for (int32_t y = 0; y < lock.height; ++y) {
        // The pitch counts bytes, so the row start is found on a char pointer before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(lock.bits) +
                                                            static_cast<std::ptrdiff_t>(y) * lock.pitch);
        for (int32_t x = 0; x < lock.width; ++x, out += 4) {
            const uint32_t p = row[x];
            // Alpha is in the top byte, then red, green and blue: 0x80400000 is alpha 128 and red
            // 64, which becomes red 128.
            const uint32_t a = p >> 24;
            // Fully transparent pixels keep the zeros from assign, and the division by alpha is
            // avoided.
            if (a == 0)
                continue;
            out[0] = Straight((p >> 16) & 0xFF, a);
            out[1] = Straight((p >> 8) & 0xFF, a);
            out[2] = Straight(p & 0xFF, a);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    UnlockCanvasBits(canvas, &all);
    return true;
}

bool RenderView(snEngineView* view, int32_t width, int32_t height, RgbaImage& image)
{
    snGraphicCanvas* canvas = CreateCanvas(width, height, 0);
    if (!canvas)
        return false;
    // The pixels are read only if the view drew; the canvas is deleted in both cases.
    const bool drawn = snRenderTo(view, canvas, snEngineRect{0, 0, width, height}, 255) &&
                       CanvasToRgba(canvas, width, height, image);
    DeleteCanvas(canvas);
    return drawn;
}

bool RenderMarkupFile(const std::string& path, int32_t width, int32_t height, RgbaImage& image,
                      std::string& error)
{
    const snapps::MarkupFile markup(path, error);
    if (!markup.Root())
        return false;
    // Declared after the markup, so the old folder is restored before the markup is released.
    WorkingDirectoryScope folder(FolderOf(path));
    if (!folder.Entered()) {
        error = "cannot enter the folder of " + path;
        return false;
    }
    return RenderRoot(markup.Root(), path, width, height, image, error);
}

bool RenderApplicationView(const std::string& application, const std::string& path,
                           int32_t width, int32_t height, RgbaImage& image, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    // Made absolute while the starting folder is still current; later the same relative paths
    // would point elsewhere.
    const fs::path app = fs::absolute(fs::u8path(application), failed);
    const fs::path viewFile = fs::absolute(fs::u8path(path), failed);
    const fs::path appFolder = app.parent_path();
    // As the application names it, when it lies in the application's folder tree.
    const fs::path relative = viewFile.lexically_relative(appFolder);
    // With the application in /p, /p/ui/a.xml is named "ui/a.xml"; /q/a.xml would start with ".."
    // and keeps the path as given. An empty result means no relative path exists, as between two
    // Windows drives.
    const bool inside = !relative.empty() && *relative.begin() != "..";
    const std::string name = inside ? relative.generic_u8string() : path;

    {
        // Parsed here only to check the root element, and released at the end of the block before
        // the view is read.
        const snapps::MarkupFile appMarkup(application, error);
        if (!appMarkup.Root())
            return false;
        if (appMarkup.RootName() != "Application") {
            error = application + ": the root element is not \"Application\"";
            return false;
        }
    }
    const snapps::MarkupFile markup(viewFile.u8string(), name, error);
    if (!markup.Root())
        return false;
    WorkingDirectoryScope folder(appFolder.u8string());
    if (!folder.Entered()) {
        error = "cannot enter the folder of " + application;
        return false;
    }
    // The bare file name is enough, since the application's folder is now the working directory.
    snLoadApplication(app.filename().u8string().c_str());
    const bool drawn = RenderRoot(markup.Root(), path, width, height, image, error);
    // The application ends only after RenderRoot has destroyed the view.
    snEndApplication();
    return drawn;
}

} // namespace snrender
