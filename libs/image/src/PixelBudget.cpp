/*
 * Keeps one process-wide pixel count that reservations raise through Grow and lower when
 * destroyed. The count is a plain variable without a lock.
 */
#include "PixelBudget.h"

#include <string>

#include "ImageLimits.h"
#include "ImageMessages.h"

namespace snimage {

namespace {
int64_t g_inUse = 0;
} // namespace

PixelReservation::~PixelReservation() { g_inUse -= pixels_; }

bool PixelReservation::Grow(int64_t pixels)
{
    // Subtracting from the cap avoids the overflow that adding a huge request could cause. The
    // count never passes the cap, so the difference is never negative.
    if (pixels < 0 || pixels > kMaxDecodedPixels - g_inUse)
        return false;
    g_inUse += pixels;
    pixels_ += pixels;
    return true;
}

bool ReserveForPicture(PixelReservation& reservation, int64_t pixels, int width, int height)
{
    if (reservation.Grow(pixels))
        return true;
    ImageMessage("[snImage]:an image of " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels is refused: decoded images would hold more than " +
                 std::to_string(kMaxDecodedPixels) + " pixels");
    return false;
}

int64_t DecodedPixelsInUse() { return g_inUse; }

} // namespace snimage
