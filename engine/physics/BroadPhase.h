#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/physics/ColliderProxy.h"

namespace engine {

// Finds the proxies whose bounds overlap, with at least one on a body and not both on the same one.
// Two sets: the swept proxies (those on bodies and static ones that moved lately) are kept sorted by
// the left edge of their bounds from step to step (an insertion sort of an almost sorted list) and
// swept along X; the settled static proxies are sorted once when they change and only looked up from
// the proxies on bodies, so that thousands of fixed volumes cost nothing while nothing comes near
// them. Lists keep their capacity, so a steady scene allocates nothing.
class BroadPhase {
public:
    using Pair = std::pair<int, int>;
    static constexpr int GONE = -1;

    // The settled static proxies by index, from scratch, read when they are looked up; they must not
    // move while they are settled. Wide ones are compared in the order given.
    void Settle(const std::vector<ColliderProxy>& proxies, const std::vector<int>& settled);
    // Since the last call, `unsettled` left the settled ones (their volumes may have changed since)
    // and `settled` joined them (wide ones after those there); costs in proportion to these and
    // not to all.
    void SettleChanges(const std::vector<ColliderProxy>& proxies, const std::vector<int>& unsettled,
                       const std::vector<int>& settled);
    // The wide settled proxies compared in the order of their indices.
    void OrderWideByIndex();
    // The proxies were numbered again: `newIndexOf[i]` is the index of the one that was i, or GONE.
    void Renumber(const std::vector<int>& newIndexOf);
    // Pairs among `swept` and between its proxies on bodies and the settled ones; a settled proxy
    // whose `settled` flag is off is passed over. `sweptChanged` says that `swept` holds other
    // proxies than at the last call.
    const std::vector<Pair>& FindPairs(const std::vector<ColliderProxy>& proxies,
                                       const std::vector<int>& swept, bool sweptChanged);

private:
    void SortByLeftEdge(const std::vector<ColliderProxy>& proxies, const std::vector<int>& swept,
                        bool sweptChanged);
    void PairWithSettled(const std::vector<ColliderProxy>& proxies, int index);
    void MergeAdded(const std::vector<ColliderProxy>& proxies);
    void RecordNarrowLefts(std::size_t proxyCount);

    std::vector<int> order_;
    std::vector<int> openOnBodies_;
    std::vector<int> openStatic_;
    // Settled proxies no wider than WIDE, by left edge (then collider, then index, so that the order
    // does not depend on how they came), with their left edges beside them for the look-up; wider
    // ones (a floor, a long wall) are compared one by one, in the order given.
    std::vector<int> settled_;
    std::vector<float> settledLeft_;
    std::vector<int> settledWide_;
    float widestNarrow_ = 0;
    // By proxy index, the left edge it is kept under among the narrow settled ones, NaN if it is
    // not among them, so that one leaving is found without its volume (which may have moved).
    std::vector<float> narrowLeft_;
    std::vector<int> added_;
    std::vector<int> merged_;
    std::vector<float> mergedLeft_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
