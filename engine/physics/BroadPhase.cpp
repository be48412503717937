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
    auto proxy = [&proxies](int index) -> const ColliderProxy& { return proxies[static_cast<std::size_t>(index)]; };
    auto closeBefore = [&](std::vector<int>& open, float left) {
        std::erase_if(open, [&](int index) { return proxy(index).bounds.max.x < left; });
    };
    auto compareWith = [&](int index, const std::vector<int>& open) {
        const ColliderProxy& current = proxy(index);
        for (const int other : open) {
            const ColliderProxy& candidate = proxy(other);
            if (current.body != candidate.body && current.bounds.Overlaps(candidate.bounds)) {
                pairs_.emplace_back(other, index);
            }
        }
    };
    for (const int index : order_) {
        const ColliderProxy& current = proxy(index);
        const float left = current.bounds.min.x;
        closeBefore(openOnBodies_, left);
        closeBefore(openStatic_, left);
        compareWith(index, openOnBodies_);
        if (current.body != ColliderProxy::NO_BODY) {
            compareWith(index, openStatic_);
            openOnBodies_.push_back(index);
        } else {
            openStatic_.push_back(index);
        }
    }
    return pairs_;
}

}  // namespace engine
