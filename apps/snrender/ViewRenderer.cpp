#include "ViewRenderer.h"

#include <cstddef>
#include <filesystem>
#include <vector>

#include "WorkingDirectory.h"
#include "core/TextForms.h"
#include "snIOStub.h"

namespace snrender {

namespace {

uint8_t Straight(uint32_t channel, uint32_t alpha)
{
    const uint32_t value = (channel * 255 + alpha / 2) / alpha;
    return static_cast<uint8_t>(value > 255 ? 255 : value);
}

// The host parses its own markup: the whole file in one chunk. The engine's messages about
// it name the file as `name` does.
snOrvixTag* ParseFile(const std::string& path, const std::string& name, std::string& error)
{
    snIOStream* stream = snCreateStub(path.c_str(), SN_STUB_READ);
    if (!stream) {
        error = "cannot open " + path;
        return nullptr;
    }
    std::vector<char> text;
    char buffer[4096];
    int count;
    while ((count = stream->read(stream->handle, buffer, sizeof buffer)) > 0)
        text.insert(text.end(), buffer, buffer + count);
    snDeleteStub(stream);

    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, text.data(), static_cast<int>(text.size()), 1);
    snOrvixTag* root = snGetParserOrvix(parser, 1);
    if (root) {
        snSetOrvixTagDocument(root, name.c_str());
    } else {
        const char* reason = snGetOrvixParserError(parser);
        error = path + ": " + (reason ? reason : "no markup");
    }
    snDeleteOrvixParser(parser);
    return root;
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
    image.width = lock.width;
    image.height = lock.height;
    image.pixels.assign(static_cast<size_t>(lock.width) * static_cast<size_t>(lock.height) * 4, 0);
    uint8_t* out = image.pixels.data();
    for (int32_t y = 0; y < lock.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(lock.bits) +
                                                            static_cast<std::ptrdiff_t>(y) * lock.pitch);
        for (int32_t x = 0; x < lock.width; ++x, out += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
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
    const bool drawn = snRenderTo(view, canvas, snEngineRect{0, 0, width, height}, 255) &&
                       CanvasToRgba(canvas, width, height, image);
    DeleteCanvas(canvas);
    return drawn;
}

bool RenderMarkupFile(const std::string& path, int32_t width, int32_t height, RgbaImage& image,
                      std::string& error)
{
    snOrvixTag* root = ParseFile(path, path, error);
    if (!root)
        return false;
    bool drawn = false;
    {
        WorkingDirectoryScope folder(FolderOf(path));
        if (folder.Entered())
            drawn = RenderRoot(root, path, width, height, image, error);
        else
            error = "cannot enter the folder of " + path;
    }
    snDeleteOrvixTag(root);
    return drawn;
}

bool RenderApplicationView(const std::string& application, const std::string& path,
                           int32_t width, int32_t height, RgbaImage& image, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path app = fs::absolute(fs::u8path(application), failed);
    const fs::path viewFile = fs::absolute(fs::u8path(path), failed);
    const fs::path appFolder = app.parent_path();
    // As the application names it, when it lies in the application's folder tree.
    const fs::path relative = viewFile.lexically_relative(appFolder);
    const bool inside = !relative.empty() && *relative.begin() != "..";
    const std::string name = inside ? relative.generic_u8string() : path;

    snOrvixTag* appRoot = ParseFile(application, application, error);
    const char* appName = snGetOrvixTagName(appRoot);
    const bool isApplication = appName && std::string(appName) == "Application";
    snDeleteOrvixTag(appRoot);
    if (!isApplication) {
        if (error.empty())
            error = application + ": the root element is not \"Application\"";
        return false;
    }
    snOrvixTag* root = ParseFile(viewFile.u8string(), name, error);
    if (!root)
        return false;
    bool drawn = false;
    {
        WorkingDirectoryScope folder(appFolder.u8string());
        if (folder.Entered()) {
            snLoadApplication(app.filename().u8string().c_str());
            drawn = RenderRoot(root, path, width, height, image, error);
            snEndApplication();
        } else {
            error = "cannot enter the folder of " + application;
        }
    }
    snDeleteOrvixTag(root);
    return drawn;
}

} // namespace snrender
