#pragma once

#include <cmath>
#include <cstdint>

namespace Sarnic {

// Script numbers as 32-bit integers, the same in every build: values in range are rounded
// to the nearest integer with ties to even (what the 32-bit scripting library's own
// conversion gives), values outside the range saturate, and NaN is 0.
inline double RoundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        return floor + 1.0;
    return floor;
}

inline int32_t NumberToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfToEven(value);
    if (rounded >= 2147483647.0)
        return INT32_MAX;
    if (rounded <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

// The same for unsigned parameters (colours, flags), which scripts also write as positive
// numbers of 2^31 and above: values from -2^31 to 2^32 - 1 keep their 32 bits (a negative
// value is the unsigned value of the same bits); beyond that they saturate.
inline uint32_t NumberToUInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfToEven(value);
    if (rounded >= 4294967295.0)
        return UINT32_MAX;
    if (rounded < 0.0)
        return static_cast<uint32_t>(NumberToInt32(rounded));
    return static_cast<uint32_t>(rounded);
}

// Whether a table key is an integer (1 and 2.0 are, 1.4 is not) and, when it is, its value.
inline bool NumberIsInteger(double value, double& integer)
{
    integer = std::floor(value);
    return integer == value;
}

} // namespace Sarnic
