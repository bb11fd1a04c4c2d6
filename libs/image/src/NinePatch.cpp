#include "NinePatch.h"

#include <cstddef>

namespace snimage {

namespace {

enum class Mark { Transparent, Black, Red, Other };

Mark MarkAt(const unsigned char* rgba, int width, int x, int y)
{
    const unsigned char* p = rgba + (size_t(y) * size_t(width) + size_t(x)) * 4;
    if (p[3] == 0)
        return Mark::Transparent;
    if (p[3] != 255)
        return Mark::Other;
    if (p[0] == 0 && p[1] == 0 && p[2] == 0)
        return Mark::Black;
    if (p[0] == 255 && p[1] == 0 && p[2] == 0)
        return Mark::Red;
    return Mark::Other;
}

// One border line from (x0, y0) stepping (dx, dy) over `count` pixels. Finds the first and
// last black mark; false when a pixel is not allowed on this line.
bool ScanLine(const unsigned char* rgba, int width, int x0, int y0, int dx, int dy, int count,
              bool redAllowed, int& first, int& last)
{
    first = -1;
    last = -1;
    for (int i = 0; i < count; ++i) {
        switch (MarkAt(rgba, width, x0 + i * dx, y0 + i * dy)) {
        case Mark::Transparent:
            break;
        case Mark::Black:
            if (first < 0)
                first = i;
            last = i;
            break;
        case Mark::Red:
            if (!redAllowed)
                return false;
            break;
        case Mark::Other:
            return false;
        }
    }
    return true;
}

} // namespace

bool FindNinePatch(const unsigned char* rgba, int width, int height, NinePatchInsets& insets)
{
    if (width < 3 || height < 3)
        return false;
    const int right = width - 1;
    const int bottom = height - 1;
    if (MarkAt(rgba, width, 0, 0) != Mark::Transparent ||
        MarkAt(rgba, width, right, 0) != Mark::Transparent ||
        MarkAt(rgba, width, 0, bottom) != Mark::Transparent ||
        MarkAt(rgba, width, right, bottom) != Mark::Transparent)
        return false;

    const int innerWidth = width - 2;
    const int innerHeight = height - 2;
    int topFirst, topLast, leftFirst, leftLast, unusedFirst, unusedLast;
    if (!ScanLine(rgba, width, 1, 0, 1, 0, innerWidth, false, topFirst, topLast) ||
        !ScanLine(rgba, width, 0, 1, 0, 1, innerHeight, false, leftFirst, leftLast))
        return false;
    // The bottom row and right column carry the content padding, which a texture does not use.
    if (!ScanLine(rgba, width, 1, bottom, 1, 0, innerWidth, true, unusedFirst, unusedLast) ||
        !ScanLine(rgba, width, right, 1, 0, 1, innerHeight, true, unusedFirst, unusedLast))
        return false;
    if (topFirst < 0 || leftFirst < 0)
        return false;

    // Several stretch runs become one: from the first mark to the last.
    insets.left = topFirst;
    insets.right = innerWidth - 1 - topLast;
    insets.top = leftFirst;
    insets.bottom = innerHeight - 1 - leftLast;
    return true;
}

} // namespace snimage
