#pragma once

#include <utility>
#include <vector>

#include "engine/physics/ColliderProxy.h"

namespace engine {

// Sort and sweep along X: proxies stay sorted by the left edge of their bounds from step to step
// (an insertion sort of an almost sorted list), and a sweep keeps the proxies still open at the
// current edge. Static proxies are only compared with proxies on bodies, so hundreds of fixed
// volumes cost little. Lists keep their capacity, so a steady scene allocates nothing.
class BroadPhase {
public:
    using Pair = std::pair<int, int>;

    // Pairs of proxies whose bounds overlap, with at least one on a body and not both on the same one.
    const std::vector<Pair>& FindPairs(const std::vector<ColliderProxy>& proxies);

private:
    void SortByLeftEdge(const std::vector<ColliderProxy>& proxies);

    std::vector<int> order_;
    std::vector<int> openOnBodies_;
    std::vector<int> openStatic_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
