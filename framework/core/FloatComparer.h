#pragma once

#include <cstddef>
#include <functional>

namespace framework {

// Float keys compared exactly: durations that differ in the last bit are different keys.
// Serves as both the hash and the equality of an unordered container.
struct FloatComparer {
    static bool Equals(float x, float y) { return x == y; }
    static std::size_t GetHashCode(float obj) { return std::hash<float>{}(obj); }

    bool operator()(float x, float y) const { return Equals(x, y); }
    std::size_t operator()(float obj) const { return GetHashCode(obj); }
};

}  // namespace framework
