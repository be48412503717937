#pragma once

#include <cstdint>

namespace engine {

// Counts the changes that can resize or re-anchor UI rectangles anywhere (anchors, size deltas,
// pivots, canvas settings, rectangles and canvases that come or go), so that a rectangle keeps its
// layout while the count, the display size and the scene's hierarchy stay as they were. Moving an
// element (its anchored position or its node) changes no layout and is not counted.
class UiLayoutVersion {
public:
    static std::uint64_t Current() { return current_; }
    static void Advance() { ++current_; }

private:
    static inline std::uint64_t current_ = 1;
};

}  // namespace engine
