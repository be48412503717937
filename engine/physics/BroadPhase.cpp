#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {

namespace {

// Settled proxies wider than this along X are compared with every proxy on a body rather than
// found by their left edge, so that one long wall does not widen every look-up.
constexpr float WIDE = 16;

float LeftOf(const std::vector<ColliderProxy>& proxies, int index) {
    return proxies[static_cast<std::size_t>(index)].bounds.min.x;
}

float WidthOf(const std::vector<ColliderProxy>& proxies, int index) {
    const Aabb& bounds = proxies[static_cast<std::size_t>(index)].bounds;
    return bounds.max.x - bounds.min.x;
}

}  // namespace

void BroadPhase::Settle(const std::vector<ColliderProxy>& proxies, const std::vector<int>& settled) {
    enum : unsigned char { NOT_GIVEN, GIVEN, PLACED };
    marks_.assign(proxies.size(), NOT_GIVEN);
    for (const int index : settled) {
        marks_[static_cast<std::size_t>(index)] = GIVEN;
    }
    // Those still given, narrow and with the same left edge keep their place in the order.
    widestNarrow_ = 0;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < settled_.size(); ++k) {
        const int index = settled_[k];
        unsigned char& mark = marks_[static_cast<std::size_t>(index)];
        const float width = WidthOf(proxies, index);
        if (mark == GIVEN && LeftOf(proxies, index) == settledLeft_[k] && width <= WIDE) {
            mark = PLACED;
            settled_[kept] = index;
            settledLeft_[kept] = settledLeft_[k];
            ++kept;
            widestNarrow_ = std::max(widestNarrow_, width);
        }
    }
    settled_.resize(kept);
    settledLeft_.resize(kept);
    settledWide_.clear();
    added_.clear();
    for (const int index : settled) {
        unsigned char& mark = marks_[static_cast<std::size_t>(index)];
        if (mark != GIVEN) {
            continue;
        }
        mark = PLACED;
        const float width = WidthOf(proxies, index);
        if (width > WIDE) {
            settledWide_.push_back(index);
        } else {
            added_.push_back(index);
            widestNarrow_ = std::max(widestNarrow_, width);
        }
    }
    if (added_.empty()) {
        return;
    }
    auto before = [&](int a, int b) {
        const float leftA = LeftOf(proxies, a);
        const float leftB = LeftOf(proxies, b);
        if (leftA != leftB) {
            return leftA < leftB;
        }
        const std::uint32_t idA = proxies[static_cast<std::size_t>(a)].id;
        const std::uint32_t idB = proxies[static_cast<std::size_t>(b)].id;
        return idA != idB ? idA < idB : a < b;
    };
    std::sort(added_.begin(), added_.end(), before);
    merged_.clear();
    std::merge(settled_.begin(), settled_.end(), added_.begin(), added_.end(), std::back_inserter(merged_),
               before);
    std::swap(settled_, merged_);
    settledLeft_.clear();
    for (const int index : settled_) {
        settledLeft_.push_back(LeftOf(proxies, index));
    }
}

void BroadPhase::Renumber(const std::vector<int>& newIndexOf) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < settled_.size(); ++k) {
        const int index = newIndexOf[static_cast<std::size_t>(settled_[k])];
        if (index != GONE) {
            settled_[kept] = index;
            settledLeft_[kept] = settledLeft_[k];
            ++kept;
        }
    }
    settled_.resize(kept);
    settledLeft_.resize(kept);
    settledWide_.clear();
}

void BroadPhase::SortByLeftEdge(const std::vector<ColliderProxy>& proxies, const std::vector<int>& swept,
                                bool sweptChanged) {
    if (sweptChanged || order_.size() != swept.size()) {
        order_ = swept;
        std::sort(order_.begin(), order_.end(),
                  [&](int a, int b) { return LeftOf(proxies, a) < LeftOf(proxies, b); });
        return;
    }
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const int moving = order_[i];
        const float left = LeftOf(proxies, moving);
        std::size_t j = i;
        while (j > 0 && LeftOf(proxies, order_[j - 1]) > left) {
            order_[j] = order_[j - 1];
            --j;
        }
        order_[j] = moving;
    }
}

void BroadPhase::PairWithSettled(const std::vector<ColliderProxy>& proxies, int index) {
    const ColliderProxy& current = proxies[static_cast<std::size_t>(index)];
    auto consider = [&](int other) {
        const ColliderProxy& candidate = proxies[static_cast<std::size_t>(other)];
        if (candidate.settled && current.bounds.Overlaps(candidate.bounds)) {
            pairs_.emplace_back(other, index);
        }
    };
    const auto first =
        std::lower_bound(settledLeft_.begin(), settledLeft_.end(), current.bounds.min.x - widestNarrow_);
    for (auto it = first; it != settledLeft_.end() && *it <= current.bounds.max.x; ++it) {
        consider(settled_[static_cast<std::size_t>(it - settledLeft_.begin())]);
    }
    for (const int other : settledWide_) {
        consider(other);
    }
}

const std::vector<BroadPhase::Pair>& BroadPhase::FindPairs(const std::vector<ColliderProxy>& proxies,
                                                           const std::vector<int>& swept, bool sweptChanged) {
    SortByLeftEdge(proxies, swept, sweptChanged);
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
        if (proxy(index).body != ColliderProxy::NO_BODY) {
            sweep(index, openStatic_);
            openOnBodies_.push_back(index);
            PairWithSettled(proxies, index);
        } else {
            openStatic_.push_back(index);
        }
    }
    return pairs_;
}

}  // namespace engine
