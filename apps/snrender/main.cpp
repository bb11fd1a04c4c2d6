// snrender: draws the view of a markup file into a PNG file.
//
//   snrender VIEW.xml OUT.png [WIDTHxHEIGHT]
//
// The root element of VIEW.xml must be "View"; it is drawn at its "size" unless a size is
// given. Image paths in the markup are relative to the markup file's folder. The picture
// keeps the view's transparency.
#include <cstdio>
#include <string>

#include "PngFile.h"
#include "ViewRenderer.h"

int main(int argc, char** argv)
{
    int width = 0, height = 0;
    if (argc < 3 || argc > 4 ||
        (argc == 4 && (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width < 1 ||
                       height < 1))) {
        std::fprintf(stderr, "usage: snrender VIEW.xml OUT.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    snrender::RgbaImage image;
    std::string error;
    if (!snrender::RenderMarkupFile(argv[1], width, height, image, error)) {
        std::fprintf(stderr, "snrender: %s\n", error.c_str());
        return 1;
    }
    if (!snrender::WritePng(argv[2], image)) {
        std::fprintf(stderr, "snrender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
