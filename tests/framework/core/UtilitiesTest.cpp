/*
 * Checks the small helpers of `Math_Utilities` and `Utilities`: range mapping, float to int
 * conversion, searches in the node tree, physics switches, pointer ray casts, functional wrappers
 * and random draws. The numeric helpers run through tables of inputs and expected results. The
 * scene helpers work on objects built in a TestWorld, and the ray tests extend that fixture with a
 * camera and a target. The random test compares against a second generator with the same seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/Math_Utilities.h"
#include "framework/core/Utilities.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::Math_Utilities;
using framework::Utilities;

// `value` is placed within aLow..aHigh and carried over to the same relative place in bLow..bHigh.
// Either range may run backwards.
struct FloatRemapCase {
    float value, aLow, aHigh, bLow, bHigh, expected;
};

TEST(Remap, FloatValuesClampToTheTargetRangeAndAnEmptySourceRangeGivesItsStart) {
    // For example, 2.5 is a quarter of the way through 0..10, and a quarter of the way from 1 to 0
    // is 0.75. In the reversed source 10..0 the value 0 lies at the far end and gives 1. The empty
    // source 4..4 gives bLow, which is 1.
    const std::vector<FloatRemapCase> cases = {
        {5, 0, 10, 100, 200, 150}, {-3, 0, 10, 100, 200, 100}, {15, 0, 10, 100, 200, 200},
        {7, 4, 4, 1, 9, 1},        {2.5f, 0, 10, 1, 0, 0.75f}, {0, 10, 0, 0, 1, 1},
        {0.25f, 0, 1, -4, 4, -2},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Math_Utilities::Remap(c.value, c.aLow, c.aHigh, c.bLow, c.bHigh), c.expected)
            << "Remap(" << c.value << ", " << c.aLow << ", " << c.aHigh << ", " << c.bLow << ", " << c.bHigh
            << ")";
        // Whole values are also passed as an int with float bounds and must give the same result;
        // 2.5 and 0.25 are skipped because the cast changes them.
        const int whole = static_cast<int>(c.value);
        if (static_cast<float>(whole) == c.value) {
            EXPECT_FLOAT_EQ(Math_Utilities::Remap(whole, c.aLow, c.aHigh, c.bLow, c.bHigh), c.expected)
                << "integer value " << whole;
        }
    }
}

struct IntRemapCase {
    int value, aLow, aHigh, bLow, bHigh, expected;
};

// With 1 in 0..3, the target 0..10 gives 3.33 and so 3, while 0..-10 gives -3.33 and so -3, where
// rounding down would give -4.
TEST(Remap, TheIntegerFormTruncatesTowardZero) {
    // The last two reach the extreme ends, floats 2^31 and -2^31; the upper one does not fit an int.
    const std::vector<IntRemapCase> cases = {
        {1, 0, 3, 0, 10, 3},
        {2, 0, 3, 0, 10, 6},
        {5, 0, 10, 100, 200, 150},
        {7, 4, 4, 1, 9, 1},
        {1, 0, 3, 0, -10, -3},
        {1, 0, 3, 10, 0, 6},
        {99, 0, 10, 0, 5, 5},
        {1, 0, 1, 0, INT_MAX, INT_MAX},
        {0, 0, 1, INT_MIN, INT_MAX, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Math_Utilities::Remap(c.value, c.aLow, c.aHigh, c.bLow, c.bHigh), c.expected)
            << "Remap(" << c.value << ", " << c.aLow << ", " << c.aHigh << ", " << c.bLow << ", " << c.bHigh
            << ")";
    }
}

// Converting a float outside the int range, or NaN, with a plain cast is undefined behaviour in
// C++. Here 3e9 stops at INT_MAX, -3e9 at INT_MIN, and NaN becomes 0.
TEST(TruncateToInt, GoesTowardsZeroAndStaysWithinTheIntRange) {
    const std::vector<std::pair<float, int>> cases = {
        {7.9f, 7}, {-2.5f, -2}, {0.0f, 0}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {std::nanf(""), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Math_Utilities::TruncateToInt(value), expected) << value;
    }
}

class SceneUtilities : public testing_support::TestWorld {
protected:
    // Children join the parent's list in the order of these calls, which the search and listing
    // tests rely on.
    engine::SceneObject& Child(const std::string& name, engine::SceneObject& parent) {
        return Object(name, &parent.Node());
    }
};

// The walk goes First, Middle, then the deep Target, and returns before it reaches the direct
// child of the same name. A breadth-first search would return that direct child instead.
TEST_F(SceneUtilities, RecursiveFindChildSearchesEachSubtreeBeforeTheNextSibling) {
    auto& root = Object("Target");  // the start node itself never matches
    auto& first = Child("First", root);
    auto& middle = Child("Middle", first);
    auto& deep = Child("Target", middle);
    Child("Target", root);  // a direct child, but later in the child list
    Child("Other", deep);

    EXPECT_EQ(Utilities::RecursiveFindChild(root.Node(), "Target"), &deep.Node());
    EXPECT_EQ(Utilities::RecursiveFindChild(root.Node(), "Middle"), &middle.Node());
    EXPECT_EQ(Utilities::RecursiveFindChild(root.Node(), "Missing"), nullptr);
    EXPECT_EQ(Utilities::RecursiveFindChild(deep.Node(), "Target"), nullptr);
}

TEST_F(SceneUtilities, GetChildrenListsTheDirectChildrenInOrder) {
    auto& root = Object("Root");
    auto& a = Child("A", root);
    // A grandchild, which must not show up in the root's list.
    Child("A1", a);
    auto& b = Child("B", root);
    EXPECT_THAT(Utilities::GetChildren(root.Node()), testing::ElementsAre(&a.Node(), &b.Node()));
    EXPECT_TRUE(Utilities::GetChildren(b.Node()).empty());
}

TEST_F(SceneUtilities, ForcesSwitchBetweenPhysicsDrivenAndKinematic) {
    auto& body = Object("Body").Add<engine::RigidBody>();
    // Disabling comes first, so that the later call has both flags to turn back.
    Utilities::DisableForces(body);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    Utilities::EnableForces(body);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
}

class PointerRay : public SceneUtilities {
protected:
    static constexpr int TARGET_LAYER = 3;

    PointerRay() {
        Object("Camera").Add<engine::Camera>();  // at the origin, looking along +Z
        target = &Object("Target");
        target->SetLayer(TARGET_LAYER);
        target->Node().SetPosition({0, 0, 10});
        // As a trigger, the box also shows that the cast reports trigger colliders.
        target->Add<engine::BoxCollider>().isTrigger = true;
    }

    // Moves the pointer to a screen point and casts; the hits the action received.
    std::vector<engine::RayHit> CastAt(engine::Vec2 screenPoint, std::uint32_t mask) {
        // The cast takes no screen point and finds the pointer itself, so the move and one frame
        // have to come before it.
        world.System<engine::PointerInput>().Move(0, screenPoint);
        Frames(1);
        std::vector<engine::RayHit> hits;
        Utilities::CastRayAtMousePosition([&](const engine::RayHit& hit) { hits.push_back(hit); }, mask);
        return hits;
    }

    const engine::Vec2 center{540, 960};  // the middle of the default display
    engine::SceneObject* target = nullptr;
};

TEST_F(PointerRay, HitsWhatIsUnderThePointerOnTheMasksLayers) {
    const auto hits = CastAt(center, 1u << TARGET_LAYER);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0].collider->Object(), target);
    // The box is centred at z 10, and the ray meets its near face half a unit earlier.
    EXPECT_NEAR(hits[0].point.z, 9.5f, 1e-4f);
}

TEST_F(PointerRay, MissesOtherLayersAndOtherPlaces) {
    // The inverted mask holds every layer but the target's, so the layer alone causes this miss.
    // The next check keeps the right mask and moves the pointer away instead.
    EXPECT_TRUE(CastAt(center, ~(1u << TARGET_LAYER)).empty());
    EXPECT_TRUE(CastAt({40, 40}, 1u << TARGET_LAYER).empty());
}

TEST(Functional, WithHandsTheObjectOnEvenWhenNoneAndApplyReturnsItAsTheActionLeftIt) {
    std::vector<std::string> seen;
    Utilities::With(std::string("wheel"), [&](const std::string& text) { seen.push_back(text); });
    EXPECT_THAT(seen, testing::ElementsAre("wheel"));
    int calls = 0;
    // The cast gives the null a pointer type. The counter rises only when the action receives
    // null, so 1 means one call with it.
    Utilities::With(static_cast<const int*>(nullptr),
                    [&](const int* value) { calls += value == nullptr ? 1 : 0; });
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(Utilities::Apply(std::string("wheel"), [](std::string& text) { text += "s"; }), "wheels");
}

TEST(NextDouble, ScalesTheSourcesUnitDrawIntoTheRange) {
    // Equal seeds keep both generators in step only while the helper takes exactly one draw per
    // call. The range -2..3 is 5 wide, so a unit draw of 0.5 would give 0.5.
    engine::Random source(42);
    engine::Random reference(42);
    for (int i = 0; i < 100; ++i) {
        const double expected = -2.0 + 5.0 * reference.NextDouble();
        const double drawn = Utilities::NextDouble(source, -2.0, 3.0);
        EXPECT_DOUBLE_EQ(drawn, expected);
        EXPECT_GE(drawn, -2.0);
        // The unit draw stays below 1, so the upper end is excluded.
        EXPECT_LT(drawn, 3.0);
    }
}

}  // namespace
