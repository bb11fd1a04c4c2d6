/*
 * Cuts source and destination into three bands per axis and pairs them into at most nine cells.
 * Outer bands keep their source size while the destination has room, and the middle band takes the
 * rest. Neighbouring cells share their edge values, so none overlap.
 */
#include "draw/NineGrid.h"

namespace SnGraphic {

namespace {

// The four edges of one axis, for the source and the destination (both from 0).
struct AxisSplit {
    int64_t source[4];
    int64_t dest[4];
};

// near and far are the insets at the start and end of the axis.
AxisSplit SplitAxis(int64_t near, int64_t far, int64_t sourceLength, int64_t destLength)
{
    if (near + far > sourceLength) {
        // Insets 30 and 10 on a source of 20 become 15 and 5. Taking far as the remainder keeps
        // the sum exact despite rounding.
        near = near * sourceLength / (near + far);
        far = sourceLength - near;
    }
    int64_t destNear = near;
    int64_t destFar = far;
    if (near + far > destLength) {
        // Those 15 and 5 on a destination of 10 become 7 and 3, leaving no middle.
        destNear = near * destLength / (near + far);
        destFar = destLength - destNear;
    }
    return {{0, near, sourceLength - far, sourceLength},
            {0, destNear, destLength - destFar, destLength}};
}

} // namespace

int NineGridCells(const Insets& insets, int32_t sourceWidth, int32_t sourceHeight,
                  const Rect64& destination, GridCell (&cells)[9])
{
    const AxisSplit x = SplitAxis(insets.left, insets.right, sourceWidth, destination.Width());
    const AxisSplit y = SplitAxis(insets.top, insets.bottom, sourceHeight, destination.Height());
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            GridCell cell;
            cell.source = {x.source[column], y.source[row], x.source[column + 1],
                           y.source[row + 1]};
            cell.destination = Rect64{x.dest[column], y.dest[row], x.dest[column + 1],
                                      y.dest[row + 1]}
                                   .Offset(destination.left, destination.top);
            // With all insets 0 the outer bands are empty, and only the centre cell remains,
            // covering everything.
            if (!cell.source.IsEmpty() && !cell.destination.IsEmpty())
                cells[count++] = cell;
        }
    }
    return count;
}

} // namespace SnGraphic
