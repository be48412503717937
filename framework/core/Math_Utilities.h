#pragma once

namespace framework {

// Range remapping. The value's position in [aLow, aHigh], clamped to [0, 1] (0 for an empty
// range), placed in [bLow, bHigh]; bLow > bHigh runs backwards. All in single precision; the
// integer form truncates toward zero.
class Math_Utilities {
public:
    static float Remap(float value, float aLow, float aHigh, float bLow, float bHigh);
    static float Remap(int value, float aLow, float aHigh, float bLow, float bHigh);
    static int Remap(int value, int aLow, int aHigh, int bLow, int bHigh);
    // Towards zero, kept within the int range; NaN gives 0.
    static int TruncateToInt(float value);
};

}  // namespace framework
