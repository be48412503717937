/*
 * Finds candidate collider pairs by ordering proxies on their left X edge and sweeping over them
 * once in that order. The order survives between calls, while the open lists and the pairs are
 * rebuilt each time. The returned list is a member, so its contents last only until the next call.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <numeric>

namespace engine {

void BroadPhase::SortByLeftEdge(const std::vector<ColliderProxy>& proxies) {
    auto leftOf = [&proxies](int index) { return proxies[static_cast<std::size_t>(index)].bounds.min.x; };
    if (order_.size() != proxies.size()) {
        // Colliders came or went: indices are renumbered, so start from a full sort.
        order_.resize(proxies.size());
        std::iota(order_.begin(), order_.end(), 0);
        std::sort(order_.begin(), order_.end(), [&](int a, int b) { return leftOf(a) < leftOf(b); });
        return;
    }
    // With an unchanged count, order_ still holds each index once, even if other colliders now use
    // them, so it only needs sorting again. Left edges 1, 4, 3 take a single shift.
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const int moving = order_[i];
        const float left = leftOf(moving);
        std::size_t j = i;
        while (j > 0 && leftOf(order_[j - 1]) > left) {
            order_[j] = order_[j - 1];
            --j;
        }
        order_[j] = moving;
    }
}

const std::vector<BroadPhase::Pair>& BroadPhase::FindPairs(const std::vector<ColliderProxy>& proxies) {
    SortByLeftEdge(proxies);
    pairs_.clear();
    openOnBodies_.clear();
    openStatic_.clear();
    auto proxy = [&proxies](int index) -> const ColliderProxy& {
        return proxies[static_cast<std::size_t>(index)];
    };
    // Compares with the open proxies, closing (swap-removing) those that end left of this one:
    // every later proxy starts further right, so they can meet nothing more.
    auto sweep = [&](int index, std::vector<int>& open) {
        const ColliderProxy& current = proxy(index);
        for (std::size_t k = 0; k < open.size();) {
            const ColliderProxy& candidate = proxy(open[k]);
            if (candidate.bounds.max.x < current.bounds.min.x) {
                // The last entry lands in slot k, so k stays where it is and that entry is
                // examined next.
                open[k] = open.back();
                open.pop_back();
                continue;
            }
            if (current.body != candidate.body && current.bounds.Overlaps(candidate.bounds)) {
                pairs_.emplace_back(open[k], index);
            }
            ++k;
        }
    };
    for (const int index : order_) {
        sweep(index, openOnBodies_);
        // Static proxies skip the static list, and a proxy joins its own list only after sweeping,
        // so it never meets itself.
        if (proxy(index).body != ColliderProxy::NO_BODY) {
            sweep(index, openStatic_);
            openOnBodies_.push_back(index);
        } else {
            openStatic_.push_back(index);
        }
    }
    return pairs_;
}

}  // namespace engine
