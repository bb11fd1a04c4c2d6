/*
 * Combines two rectangles into their overlap or their bounding box, built in a local so that
 * writing the result cannot disturb an input that is this rectangle.
 */
#include "core/Geometry.h"

#include <algorithm>

namespace Sarnic::Type {

bool SNRect::Intersect(const SNRect& a, const SNRect& b)
{
    const SNRect r(std::max(a.left, b.left), std::max(a.top, b.top),
                   std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    // Rectangles that only touch do not overlap: right 10 against left 10 fails the test.
    if (r.left < r.right && r.top < r.bottom) {
        *this = r;
        return true;
    }
    SetEmpty();
    return false;
}

bool SNRect::Union(const SNRect& a, const SNRect& b)
{
    const bool aEmpty = a.IsEmpty();
    const bool bEmpty = b.IsEmpty();
    if (aEmpty && bEmpty) {
        SetEmpty();
        return false;
    }
    // An empty rectangle must not stretch the result: (0,0,0,0) with (5,5,9,9) gives (5,5,9,9),
    // not (0,0,9,9).
    if (aEmpty || bEmpty) {
        *this = aEmpty ? b : a;
        return true;
    }
    const SNRect r(std::min(a.left, b.left), std::min(a.top, b.top),
                   std::max(a.right, b.right), std::max(a.bottom, b.bottom));
    if (r.left < r.right && r.top < r.bottom) {
        *this = r;
        return true;
    }
    SetEmpty();
    return false;
}

} // namespace Sarnic::Type
