#include "ViewRenderer.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "WorkingDirectory.h"
#include "snIOStub.h"

namespace snrender {

namespace {

uint8_t Straight(uint32_t channel, uint32_t alpha)
{
    const uint32_t value = (channel * 255 + alpha / 2) / alpha;
    return static_cast<uint8_t>(value > 255 ? 255 : value);
}

// The host parses its own markup: the whole file in one chunk.
snOrvixTag* ParseFile(const std::string& path, std::string& error)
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
    if (!root) {
        const char* reason = snGetOrvixParserError(parser);
        error = path + ": " + (reason ? reason : "no markup");
    }
    snDeleteOrvixParser(parser);
    return root;
}

// The "size" attribute of the root, "%d,%d".
bool ReadSize(const snOrvixTag* root, int32_t& width, int32_t& height)
{
    const char* size = snGetOrvixTagAttr(root, "size");
    int w = 0, h = 0;
    if (!size || std::sscanf(size, "%d,%d", &w, &h) != 2)
        return false;
    width = w;
    height = h;
    return true;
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
    snOrvixTag* root = ParseFile(path, error);
    if (!root)
        return false;
    snEngineView* view = nullptr;
    {
        WorkingDirectoryScope folder(FolderOf(path));
        if (folder.Entered())
            view = snCreateView(root, nullptr);
        else
            error = "cannot enter the folder of " + path;
    }
    if (!view && error.empty())
        error = path + ": the root element is not \"View\"";
    bool drawn = false;
    if (view) {
        if ((width < 1 || height < 1) && !ReadSize(root, width, height))
            error = path + ": the view has no \"size\"; give WIDTHxHEIGHT";
        else if (!(drawn = RenderView(view, width, height, image)))
            error = path + ": a view of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels cannot be drawn";
    }
    snDestroyView(view);
    snDeleteOrvixTag(root);
    return drawn;
}

} // namespace snrender
