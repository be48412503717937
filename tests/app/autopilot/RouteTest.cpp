#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/autopilot/Route.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A footprint of `size` round a spot.
Footprint Square(glm::vec2 center, float size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

// Whether any leg of the way from `from` runs through the footprint.
bool Crosses(glm::vec2 from, const std::vector<glm::vec2>& waypoints, const Footprint& footprint) {
    for (const glm::vec2 waypoint : waypoints) {
        if (footprint.Crosses(from, waypoint)) {
            return true;
        }
        from = waypoint;
    }
    return false;
}

TEST(RouteTest, AFootprintInTheWayIsWalkedRoundByItsCornersTheShorterWay) {
    const glm::vec2 from{0, 0};
    const glm::vec2 to{10, 0};
    const Footprint wall{{4, -1}, {6, 3}};
    Route route;
    EXPECT_THAT(route.Plan(from, to, {}), ElementsAre(to));

    const std::vector<glm::vec2> way = route.Plan(from, to, {wall});
    EXPECT_THAT(way, ElementsAre(glm::vec2(4, -1), glm::vec2(6, -1), to)) << "under it, the shorter side";
    EXPECT_FALSE(Crosses(from, way, wall));
    EXPECT_NEAR(Route::Length(from, way), 2 * std::sqrt(17.0f) + 2, 1e-4f);

    // Two footprints side by side with a gap: through the gap, round neither.
    const std::vector<glm::vec2> gap = route.Plan(from, to, {Square({5, 3}, 4), Square({5, -3}, 4)});
    EXPECT_THAT(gap, ElementsAre(to));
    // A route planned again keeps nothing of the way before.
    EXPECT_THAT(route.Plan(from, to, {wall}), ElementsAreArray(way));
}

TEST(RouteTest, FootprintsHoldingAnEndAreWalkedThroughAndAClosedOffGoalIsWalkedToStraight) {
    const glm::vec2 from{0, 0};
    const glm::vec2 to{10, 0};
    Route route;
    EXPECT_THAT(route.Plan(from, to, {Square(from, 2), Square(to, 2)}), ElementsAre(to));

    // The goal inside a ring of footprints.
    const std::vector<Footprint> ring = {Footprint{{7, -4}, {13, -2}}, Footprint{{7, 2}, {13, 4}},
                                         Footprint{{7, -4}, {9, 4}}, Footprint{{11, -4}, {13, 4}}};
    EXPECT_THAT(route.Plan(from, to, ring), ElementsAre(to));
}

}  // namespace
}  // namespace app
