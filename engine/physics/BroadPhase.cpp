/*
 * Turns collider bounds into candidate pairs with two structures kept from step to step: order_,
 * the swept indices by left edge, and settled_ with settledLeft_, parallel lists searched by
 * bisection. FindPairs walks order_ once, comparing each proxy with those still open and, if it is
 * on a body, with the settled ones. SettleChanges edits the settled lists and Renumber translates
 * them. Since the lists hold proxy indices, Renumber has to run before SettleChanges or FindPairs
 * once the numbering changes.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

namespace engine {

namespace {

// Settled proxies wider than this along X are compared with every proxy on a body rather than
// found by their left edge, so that one long wall does not widen every look-up.
constexpr float WIDE = 16;
// The left edge recorded for a proxy not among the narrow settled ones: equal to none.
constexpr float NOT_NARROW = std::numeric_limits<float>::quiet_NaN();

float LeftOf(const std::vector<ColliderProxy>& proxies, int index) {
    return proxies[static_cast<std::size_t>(index)].bounds.min.x;
}

float WidthOf(const std::vector<ColliderProxy>& proxies, int index) {
    const Aabb& bounds = proxies[static_cast<std::size_t>(index)].bounds;
    return bounds.max.x - bounds.min.x;
}

}  // namespace

// Starts from empty lists, so this is the one place where widestNarrow_ can shrink again.
void BroadPhase::Settle(const std::vector<ColliderProxy>& proxies, const std::vector<int>& settled) {
    settled_.clear();
    settledLeft_.clear();
    settledWide_.clear();
    narrowLeft_.clear();
    widestNarrow_ = 0;
    SettleChanges(proxies, {}, settled);
}

void BroadPhase::OrderWideByIndex() {
    std::sort(settledWide_.begin(), settledWide_.end());
}

// Removal comes before insertion, so an index named in both lists is taken out under its old left
// edge and put back under its present one.
void BroadPhase::SettleChanges(const std::vector<ColliderProxy>& proxies, const std::vector<int>& unsettled,
                               const std::vector<int>& settled) {
    for (const int index : unsettled) {
        const auto at = static_cast<std::size_t>(index);
        const float left = at < narrowLeft_.size() ? narrowLeft_[at] : NOT_NARROW;
        if (std::isnan(left)) {
            std::erase(settledWide_, index);
            continue;
        }
        // Several proxies may share a left edge, so the search yields a run and the scan picks
        // this index in it. Its place k then serves both lists, which have to lose the same
        // element to stay parallel.
        const auto [first, last] = std::equal_range(settledLeft_.begin(), settledLeft_.end(), left);
        for (auto it = first; it != last; ++it) {
            const auto k = static_cast<std::ptrdiff_t>(it - settledLeft_.begin());
            if (settled_[static_cast<std::size_t>(k)] == index) {
                settled_.erase(settled_.begin() + k);
                settledLeft_.erase(it);
                break;
            }
        }
        narrowLeft_[at] = NOT_NARROW;
    }
    added_.clear();
    for (const int index : settled) {
        const float width = WidthOf(proxies, index);
        if (width > WIDE) {
            settledWide_.push_back(index);
        } else {
            added_.push_back(index);
            // Kept as wide as the widest that came: a look-up starting further left finds no more.
            widestNarrow_ = std::max(widestNarrow_, width);
        }
    }
    MergeAdded(proxies);
    if (narrowLeft_.size() < proxies.size()) {
        narrowLeft_.resize(proxies.size(), NOT_NARROW);
    }
    for (const int index : added_) {
        narrowLeft_[static_cast<std::size_t>(index)] = LeftOf(proxies, index);
    }
}

// Sorts only the newcomers and merges them into the list already in order: recorded edges 1, 4, 9
// and newcomers at 3 and 5 give 1, 3, 4, 5, 9. Swapping with the spare lists keeps the memory of
// both for the next call.
void BroadPhase::MergeAdded(const std::vector<ColliderProxy>& proxies) {
    if (added_.empty()) {
        return;
    }
    // By left edge, then collider, then index: a total order, the same however the proxies came.
    auto before = [&](float leftA, int a, float leftB, int b) {
        if (leftA != leftB) {
            return leftA < leftB;
        }
        const std::uint32_t idA = proxies[static_cast<std::size_t>(a)].id;
        const std::uint32_t idB = proxies[static_cast<std::size_t>(b)].id;
        return idA != idB ? idA < idB : a < b;
    };
    std::sort(added_.begin(), added_.end(),
              [&](int a, int b) { return before(LeftOf(proxies, a), a, LeftOf(proxies, b), b); });
    merged_.clear();
    mergedLeft_.clear();
    std::size_t k = 0;
    for (const int index : added_) {
        const float left = LeftOf(proxies, index);
        while (k < settled_.size() && before(settledLeft_[k], settled_[k], left, index)) {
            merged_.push_back(settled_[k]);
            mergedLeft_.push_back(settledLeft_[k]);
            ++k;
        }
        merged_.push_back(index);
        mergedLeft_.push_back(left);
    }
    merged_.insert(merged_.end(), settled_.begin() + static_cast<std::ptrdiff_t>(k), settled_.end());
    mergedLeft_.insert(mergedLeft_.end(), settledLeft_.begin() + static_cast<std::ptrdiff_t>(k),
                       settledLeft_.end());
    std::swap(settled_, merged_);
    std::swap(settledLeft_, mergedLeft_);
}

// Closes the gaps in place, which works because kept never passes k. With newIndexOf {0, GONE, 1},
// settled_ {2, 1, 0} becomes {1, 0}, each entry with its old left edge, so the order by edge
// stands without sorting. The table by index has to be made anew, as its positions were the old
// indices.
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
    std::size_t keptWide = 0;
    for (const int old : settledWide_) {
        const int index = newIndexOf[static_cast<std::size_t>(old)];
        if (index != GONE) {
            settledWide_[keptWide++] = index;
        }
    }
    settledWide_.resize(keptWide);
    RecordNarrowLefts(newIndexOf.size());
}

void BroadPhase::RecordNarrowLefts(std::size_t proxyCount) {
    narrowLeft_.assign(proxyCount, NOT_NARROW);
    for (std::size_t k = 0; k < settled_.size(); ++k) {
        const auto index = static_cast<std::size_t>(settled_[k]);
        if (index >= narrowLeft_.size()) {
            narrowLeft_.resize(index + 1, NOT_NARROW);
        }
        narrowLeft_[index] = settledLeft_[k];
    }
}

// A change of members or numbering needs the full sort, and the caller has to report it: the size
// test alone misses an exchange of equal count. Otherwise last step's order is nearly right, and
// each entry only shifts left past those that now start further right.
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
    // A narrow proxy reaches at most widestNarrow_ beyond its left edge. With a widest of 4 and
    // bounds from 10 to 12 along X, the look-up starts at edge 6, since a proxy at 5 ends by 9,
    // and stops after 12.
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
            // Strictly less, because bounds that only touch count as overlapping. k stays put
            // after a removal, as the slot now holds the former last entry, still to be compared.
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
    // A static proxy is compared only with the open ones on bodies, so two static ones never form
    // a pair. The settled ones need no opening or closing, as they are looked up for each proxy on
    // a body.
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
