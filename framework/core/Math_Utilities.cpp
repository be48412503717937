/*
 * Moves numbers between ranges and from float to int; the other Remap overloads cast their
 * arguments and leave the work to the float one.
 */
#include "framework/core/Math_Utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace framework {

float Math_Utilities::Remap(float value, float aLow, float aHigh, float bLow, float bHigh) {
    // For 15 in 10 to 20, t is 0.5, which gives 50 in 0 to 100. Equal ends would divide by zero.
    const float t = aLow == aHigh ? 0.0f : std::clamp((value - aLow) / (aHigh - aLow), 0.0f, 1.0f);
    return bLow + (bHigh - bLow) * t;
}

float Math_Utilities::Remap(int value, float aLow, float aHigh, float bLow, float bHigh) {
    // Without the cast this overload would call itself for ever.
    return Remap(static_cast<float>(value), aLow, aHigh, bLow, bHigh);
}

int Math_Utilities::Remap(int value, int aLow, int aHigh, int bLow, int bHigh) {
    const float result = Remap(static_cast<float>(value), static_cast<float>(aLow), static_cast<float>(aHigh),
                               static_cast<float>(bLow), static_cast<float>(bHigh));
    // An end near the largest int rounds up to 2^31 in single precision, which no int holds.
    constexpr float INT_LIMIT = 2147483648.0f;
    return result >= INT_LIMIT ? std::numeric_limits<int>::max() : static_cast<int>(result);
}

int Math_Utilities::TruncateToInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    const float truncated = std::trunc(value);
    if (truncated >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (truncated <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(truncated);
}

}  // namespace framework
