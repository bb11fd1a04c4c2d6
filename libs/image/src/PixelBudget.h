// The decoded pixels the process's decoders hold, kept under kMaxDecodedPixels.
#pragma once

#include <cstdint>

namespace snimage {

// A share of the process's decoded pixels, given back when it ends. Decoders run on one
// thread at a time, like the rest of the library.
class PixelReservation {
public:
    PixelReservation() = default;
    ~PixelReservation();
    PixelReservation(const PixelReservation&) = delete;
    PixelReservation& operator=(const PixelReservation&) = delete;

    // Takes `pixels` more; false, with nothing taken, when the process would then hold more
    // than kMaxDecodedPixels.
    bool Grow(int64_t pixels);

    int64_t Pixels() const { return pixels_; }

private:
    int64_t pixels_ = 0;
};

// Grows the reservation by the pixels decoding a width x height picture needs; when that is
// refused, says so.
bool ReserveForPicture(PixelReservation& reservation, int64_t pixels, int width, int height);

// What all reservations hold now.
int64_t DecodedPixelsInUse();

} // namespace snimage
