// snrender: draws the view of a markup file into a PNG file.
//
//   snrender [--app APP.xml] [--watch [--renders N]] VIEW.xml OUT.png [WIDTHxHEIGHT]
//
// The root element of VIEW.xml must be "View"; it is drawn at its "size" unless a size is
// given. Alone, the view's paths are relative to its own folder. With --app the
// application document is read first, without running a script (its fonts, templates and
// resources), and the view is read as the running application reads it: every path is
// relative to the application's folder. --watch renders again whenever the view, the
// application or any file in the folder tree they use changes, and says so on the standard
// output after each render; --renders ends it after N renders. The picture keeps the
// view's transparency. Engine messages (a missing image, an unknown attribute) go to the
// standard error stream with the file and line.
#include <cstdio>
#include <string>
#include <vector>

#include "PngFile.h"
#include "RenderOptions.h"
#include "ViewRenderer.h"
#include "Watch.h"

namespace {

int RenderOnce(const snrender::RenderOptions& options)
{
    snrender::RgbaImage image;
    std::string error;
    const bool drawn =
        options.application.empty()
            ? snrender::RenderMarkupFile(options.view, options.width, options.height, image, error)
            : snrender::RenderApplicationView(options.application, options.view, options.width,
                                              options.height, image, error);
    if (!drawn) {
        std::fprintf(stderr, "snrender: %s\n", error.c_str());
        return 1;
    }
    if (!snrender::WritePng(options.output.c_str(), image)) {
        std::fprintf(stderr, "snrender: cannot write %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    snrender::RenderOptions options;
    std::string error;
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (!snrender::ParseRenderOptions(arguments, options, error)) {
        std::fprintf(stderr, "snrender: %s\n%s\n", error.c_str(), snrender::kRenderUsage);
        return 2;
    }
    if (options.watch)
        return snrender::WatchAndRender(argc > 0 ? argv[0] : "snrender", options);
    return RenderOnce(options);
}
