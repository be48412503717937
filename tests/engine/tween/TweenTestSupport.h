#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "tests/support/TestWorld.h"

namespace tween_test {

// Frames of an exact binary length, so that tween times land on frame boundaries without rounding.
constexpr float STEP = 0.125f;

inline void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A world with a node to animate and a list of what the tween callbacks reported, with the time.
class TweenWorld : public testing_support::TestWorld {
protected:
    engine::SceneObject& object = Object("Moved");
    engine::SceneNode& node = object.Node();
    std::vector<std::string> events;

    void Steps(int count) { Frames(count, STEP); }
    // Notes "what@time" when called.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(world.Time())); };
    }
    static std::string At(const std::string& what, float time) { return what + "@" + std::to_string(time); }
    std::size_t Running() { return world.System<engine::TweenManager>().RunningCount(); }
};

}  // namespace tween_test
