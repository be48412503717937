// The world placement a node keeps must be what composing the local placements up the tree gives,
// whatever changed since it was last read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Quat;
using engine::SceneNode;
using engine::Vec3;

// A world placement worked out from scratch, to hold against the one a node keeps.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// Composes the local placements from the root down, as nothing is kept.
Placement Composed(const SceneNode& node) {
    // A root has nothing above it, so its local values already are its world placement and the
    // recursion ends here.
    if (node.Parent() == nullptr) {
        return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
    }
    const Placement parent = Composed(*node.Parent());
    // The local position is scaled, then rotated, then offset. Under an unrotated parent at (10,
    // 0, 0) with scale 2, a local (0, 0, 1) gives (10, 0, 2). Scales multiply axis by axis without
    // regard to rotation.
    return {parent.position + parent.rotation * (parent.scale * node.LocalPosition()),
            glm::normalize(parent.rotation * node.LocalRotation()), parent.scale * node.LocalScale()};
}

// Compares exactly, with no tolerance. Composed must therefore do the same arithmetic in the same
// order as the nodes do; a rewrite that is equal on paper can differ in the last bit and fail
// here.
void ExpectPlacedAsComposed(const SceneNode& node) {
    const Placement expected = Composed(node);
    const std::string name = node.Object().Name();
    EXPECT_EQ(node.Position(), expected.position) << name;
    EXPECT_EQ(node.Rotation(), expected.rotation) << name;
    EXPECT_EQ(node.LossyScale(), expected.scale) << name;
}

class WorldPlacementCache : public testing_support::TestWorld {
protected:
    // Root -> A -> B -> C -> D, and Root -> Other, each placed off its parent, every placement read
    // once so that each node holds a kept one.
    WorldPlacementCache() {
        engine::SceneNode* parent = nullptr;
        for (const char* name : {"Root", "A", "B", "C", "D"}) {
            engine::SceneObject& object = Object(name, parent);
            object.Node().SetLocalPosition({1, 0.5f, 2});
            object.Node().SetLocalEuler({10, 30, 0});
            // The uneven scale together with the tilt above makes the order of scaling and
            // rotating matter, so mixing them up changes the result.
            object.Node().SetLocalScale({1, 1.5f, 1});
            // Index 0 is Root, 1 is A, 2 is B, 3 is C and 4 is D; the tests below address nodes by
            // these numbers.
            chain.push_back(&object.Node());
            parent = &object.Node();
        }
        other = &Object("Other", chain[0]).Node();
        other->SetLocalPosition({-3, 0, 0});
        ReadAll();
    }

    void ReadAll() {
        for (const SceneNode* node : chain) {
            // The result is dropped on purpose: the read is made so that the node works out and
            // keeps its placement, which a later change must then invalidate.
            node->Position();
        }
        other->Position();
    }

    void ExpectAllPlacedAsComposed() {
        for (const SceneNode* node : chain) {
            // The chain holds plain pointers and is not updated when a node goes, so a test that
            // destroys one and runs a frame names the survivors itself.
            if (!node->Object().IsDestroyed()) {
                ExpectPlacedAsComposed(*node);
            }
        }
        ExpectPlacedAsComposed(*other);
    }

    std::vector<SceneNode*> chain;
    SceneNode* other = nullptr;
};

struct Change {
    const char* name;
    std::function<void(std::vector<SceneNode*>& chain, SceneNode& other)> apply;
};

// Adds a parameter to the fixture above, so the same tree serves both the plain tests and the
// table of changes.
class WorldPlacementCacheChanges : public WorldPlacementCache,
                                   public ::testing::WithParamInterface<Change> {};

TEST_P(WorldPlacementCacheChanges, EveryNodeReadsAsItsComposedPlacement) {
    // Each node holds a kept placement at this point, so one that the change fails to invalidate
    // shows up as a stale value in the comparison.
    GetParam().apply(chain, *other);
    ExpectAllPlacedAsComposed();
    // A second change on top of kept placements read in between.
    chain[0]->SetPosition({4, 0, -1});
    ExpectAllPlacedAsComposed();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldPlacementCacheChanges,
    ::testing::Values(Change{"RootMoved",
                             [](auto& chain, auto&) {
                                 chain[0]->SetPosition({5, 1, 0});
                             }},
                      Change{"ParentRotated",
                             [](auto& chain, auto&) {
                                 // Turns B in world terms; C and D below it must move as well as
                                 // turn.
                                 chain[2]->SetEuler({0, 90, 0});
                             }},
                      Change{"ParentScaled",
                             [](auto& chain, auto&) {
                                 chain[1]->SetLocalScale({2, 2, 2});
                             }},
                      Change{"LocalEulerOfTheTop",
                             [](auto& chain, auto&) {
                                 chain[0]->SetLocalEuler({0, 45, 0});
                             }},
                      Change{"ReparentedKeepingItsPlacement",
                             [](auto& chain, auto& other) { chain[2]->SetParent(&other); }},
                      Change{"ReparentedTakingTheNewParentsPlacement",
                             [](auto& chain, auto& other) { chain[2]->SetParent(&other, false); }},
                      Change{"MadeARoot", [](auto& chain, auto&) { chain[3]->SetParent(nullptr, false); }},
                      Change{"DeepestMovedThenItsParent",
                             [](auto& chain, auto&) {
                                 // D is placed in world terms against C's old position. Moving C
                                 // afterwards must carry D along and not leave it at the origin.
                                 chain[4]->SetPosition({0, 0, 0});
                                 chain[3]->Translate({1, 1, 1});
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldPlacementCache, ANodeDestroyedMidChainLeavesTheRestPlacedAsComposed) {
    // C moves out from under B, then B (with what is left below it) goes.
    chain[3]->SetParent(chain[1]);
    // Read before the destruction, so that C again holds a kept placement that losing its former
    // parent must not disturb.
    const Vec3 kept = chain[3]->Position();
    // C and D now hang below A, outside the subtree that goes.
    world.Destroy(chain[2]->Object());
    Frames(1);
    EXPECT_EQ(chain[3]->Position(), kept);
    // These changes above C show that it is still reached through its new parent.
    chain[1]->SetEuler({0, 180, 0});
    chain[0]->SetLocalScale({3, 3, 3});
    ExpectPlacedAsComposed(*chain[3]);
    ExpectPlacedAsComposed(*chain[4]);
    ExpectPlacedAsComposed(*other);
}

TEST_F(WorldPlacementCache, WatchedNodesAreReportedOnceWhenTheyOrAnAncestorMove) {
    chain[3]->Watch();
    other->Watch();
    std::vector<SceneNode*> moved;
    // Starting to watch does not count as a move, so the first list is empty.
    world.TakeMovedNodes(moved);
    EXPECT_THAT(moved, ::testing::IsEmpty());

    chain[1]->SetPosition({0, 3, 0});
    chain[2]->SetLocalScale({2, 2, 2});
    chain[3]->Translate({1, 0, 0});
    // D is below C, so this does not concern the watched node. The three changes before it each
    // reach C, yet it is listed once; Other hangs from Root and is not touched by them.
    chain[4]->SetLocalPosition({0, 0, 9});
    world.TakeMovedNodes(moved);
    EXPECT_THAT(moved, ::testing::ElementsAre(chain[3]));

    // Read or not, a moved watched node is reported again at its next move.
    chain[0]->SetEuler({0, 10, 0});
    // The list is replaced and not added to: C was already in it from the last call and still
    // appears once. The order of the two nodes is left open.
    world.TakeMovedNodes(moved);
    EXPECT_THAT(moved, ::testing::UnorderedElementsAre(chain[3], other));
    chain[0]->SetEuler({0, 20, 0});
    world.TakeMovedNodes(moved);
    EXPECT_THAT(moved, ::testing::UnorderedElementsAre(chain[3], other));

    // A destroyed node leaves the list.
    chain[2]->SetLocalPosition({0, 1, 0});
    // C is still below B here and has a move waiting to be reported, so its destruction must also
    // take it off that waiting list.
    world.Destroy(chain[2]->Object());
    Frames(1);
    world.TakeMovedNodes(moved);
    EXPECT_THAT(moved, ::testing::IsEmpty());
    // C went with B, which leaves Other as the one watched node to release.
    other->Unwatch();
}

}  // namespace
