#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::BroadPhase;
using engine::ColliderProxy;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

ColliderProxy Proxy(std::uint32_t id, Vec3 min, Vec3 max, int body = ColliderProxy::NO_BODY) {
    ColliderProxy proxy;
    proxy.id = id;
    proxy.body = body;
    proxy.settled = body == ColliderProxy::NO_BODY;
    proxy.bounds = {min, max};
    return proxy;
}

std::vector<int> SettledOf(const std::vector<ColliderProxy>& proxies) {
    std::vector<int> settled;
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        if (proxies[i].settled) {
            settled.push_back(static_cast<int>(i));
        }
    }
    return settled;
}

std::vector<int> SweptOf(const std::vector<ColliderProxy>& proxies) {
    std::vector<int> swept;
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        if (!proxies[i].settled) {
            swept.push_back(static_cast<int>(i));
        }
    }
    return swept;
}

// What a broad phase that never saw the proxies before finds among them, given the settled ones in
// `settled` (wide ones are compared in that order) or else in their own order.
std::vector<BroadPhase::Pair> FreshPairs(const std::vector<ColliderProxy>& proxies,
                                         std::vector<int> settled = {}) {
    BroadPhase fresh;
    fresh.Settle(proxies, settled.empty() ? SettledOf(proxies) : settled);
    return fresh.FindPairs(proxies, SweptOf(proxies), true);
}

TEST(SettledProxies, AFewComingGoingAndMovingGiveThePairsInTheOrderOfAFreshSettling) {
    // A row of static boxes sharing left edges (a grid), a wide floor and a body across them all.
    std::vector<ColliderProxy> proxies;
    for (std::uint32_t i = 0; i < 12; ++i) {
        const float left = static_cast<float>(i / 3);
        const float bottom = static_cast<float>(i % 3);
        proxies.push_back(Proxy(100 - i, {left, bottom, 0}, {left + 1, bottom + 1, 1}));
    }
    proxies.push_back(Proxy(200, {-50, -1, -50}, {50, 0, 50}));
    proxies.push_back(Proxy(300, {0.5f, -0.5f, 0.25f}, {3.5f, 2.5f, 0.75f}, 0));
    BroadPhase phase;
    phase.Settle(proxies, SettledOf(proxies));
    ASSERT_EQ(phase.FindPairs(proxies, SweptOf(proxies), true), FreshPairs(proxies));

    // Two come at a left edge already taken and one goes: the rest are numbered again, as a
    // rebuild does; one moves along its row and one grows wider than the look-up takes, and both
    // are settled again.
    std::vector<int> newIndexOf;
    std::vector<ColliderProxy> next;
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        newIndexOf.push_back(i == 4 ? BroadPhase::GONE : static_cast<int>(next.size()));
        if (i != 4) {
            next.push_back(proxies[i]);
        }
    }
    next[0].bounds = {{2.25f, 0, 0}, {3.25f, 1, 1}};
    next[5].bounds.max.x += 40;
    next.push_back(Proxy(400, {1, 1, 0.5f}, {2, 2, 1}));
    next.push_back(Proxy(50, {1, 0, 0}, {2, 1, 0.5f}));
    phase.Renumber(newIndexOf);
    phase.SettleChanges(next, {0, 5}, {0, 5, 13, 14});
    phase.OrderWideByIndex();
    const std::vector<BroadPhase::Pair> pairs = phase.FindPairs(next, SweptOf(next), true);
    EXPECT_EQ(pairs, FreshPairs(next));
    auto found = [&](int index) {
        return std::count_if(pairs.begin(), pairs.end(),
                             [&](const auto& pair) { return pair.first == index; });
    };
    EXPECT_EQ(found(13), 1);
    EXPECT_EQ(found(14), 1);
    EXPECT_EQ(found(0), 1);
    EXPECT_EQ(pairs.size(), 14u);

    // One moves and is swept for a while, passed over where it was settled, then settles where it
    // went; the wide one leaves and comes back.
    next[2].settled = false;
    next[2].bounds = {{0.75f, 2, 0}, {1.75f, 3, 1}};
    next[5].settled = false;
    EXPECT_EQ(phase.FindPairs(next, SweptOf(next), true), FreshPairs(next));
    next[2].settled = true;
    next[5].settled = true;
    phase.SettleChanges(next, {2, 5}, {5, 2});
    std::vector<int> settledOrder = SettledOf(next);
    std::erase_if(settledOrder, [](int index) { return index == 2 || index == 5; });
    settledOrder.insert(settledOrder.end(), {5, 2});
    EXPECT_EQ(phase.FindPairs(next, SweptOf(next), true), FreshPairs(next, settledOrder));
}

class SettledField : public physics_test::PhysicsScene {};

TEST_F(SettledField, AColliderAddedBesideSettledOnesIsFoundAndOneDestroyedIsNot) {
    for (int i = 0; i < 6; ++i) {
        Box("Stone" + std::to_string(i), {static_cast<float>(i) * 3, 0, 10}, {1, 1, 1}, false);
    }
    Box("Kept", {0, 0, 0}, {1, 1, 1}, false);
    auto& doomed = Box("Doomed", {0, 1, 0}, {1, 1, 1}, false);
    auto& walker = Walker("Walker", {0, 0.5f, 0}, 0.5f);
    Steps(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("Kept:Begin:Walker", "Walker:Begin:Kept", "Doomed:Begin:Walker",
                                           "Walker:Begin:Doomed"));
    // Long enough for the static ones to settle.
    Steps(static_cast<int>(engine::PhysicsWorld::SETTLE_STEPS) + 5);
    world.Destroy(doomed);
    Box("Added", {0, 0.5f, 0.5f}, {1, 1, 1}, false);
    Steps(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("Walker:Begin:Added", "Added:Begin:Walker"));
    walker.Node().SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Kept:End:Walker", "Walker:End:Kept", "Walker:End:Added", "Added:End:Walker"));
    Steps(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

}  // namespace
