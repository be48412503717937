/*
 * Checks how an agent walks, turns, pauses and drops its destination, by letting world time pass
 * and reading its position and remaining distance. Agent() places an object and sets its speeds,
 * the test then calls SetDestination, and Frames or Seconds advance the world. The copy test at
 * the end needs no world, as it compares the settings of bare agents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/math/Quat.h"
#include "engine/navigation/NavAgent.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::NavAgent;
using engine::Vec3;

class NavAgents : public testing_support::TestWorld {
protected:
    NavAgent& Agent(Vec3 position, float speed, float stoppingDistance = 0) {
        auto& object = Object("Agent");
        object.Node().SetPosition(position);
        auto& agent = object.Add<NavAgent>();
        agent.speed = speed;
        agent.stoppingDistance = stoppingDistance;
        return agent;
    }
};

struct ArrivalCase {
    std::string name;
    float speed;
    float stoppingDistance;
    Vec3 destination;
    // Seconds of walking: the horizontal distance less the stopping distance, divided by the
    // speed. StopsShort gives (4 - 0.5) / 2 = 1.75.
    float expectedTime;
};

class Arrival : public NavAgents, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, StopsAtTheStoppingDistanceWhenTheWalkTakesThatLong) {
    const ArrivalCase& c = GetParam();
    NavAgent& agent = Agent({0, 0, 0}, c.speed, c.stoppingDistance);
    agent.SetDestination(c.destination);
    // Negative means not arrived yet, so just the first frame within reach is recorded.
    double arrivedAt = -1;
    // The loop runs two seconds past the expected arrival, so an agent that walked on too far
    // would fail the last check.
    while (world.Time() < c.expectedTime + 2) {
        Frames(1);
        if (arrivedAt < 0 && agent.RemainingDistance() <= c.stoppingDistance + 1e-4f) {
            arrivedAt = world.PreciseTime();
        }
    }
    // Agents walk in the frame's navigation phase: arrival is the first frame at or after the time.
    EXPECT_GE(arrivedAt, c.expectedTime - 1e-4);
    EXPECT_LT(arrivedAt, c.expectedTime + FRAME + 1e-4);
    // An agent that starts within reach does not move at all.
    const float start = engine::HorizontalDistance({0, 0, 0}, c.destination);
    // AlreadyWithinReach starts 0.5 away with a stopping distance of 1, so the smaller value, 0.5,
    // must remain.
    EXPECT_NEAR(agent.RemainingDistance(), std::min(start, c.stoppingDistance), 1e-4f);
}

// Diagonal covers a 3-4-5 triangle: 5 - 0.1 at speed 1 takes 4.9 seconds. HeightIsIgnored has 7
// units of height to its goal but takes 2 / 2 = 1 second.
INSTANTIATE_TEST_SUITE_P(Walks, Arrival,
                         ::testing::Values(ArrivalCase{"OntoTheSpot", 2, 0, {4, 0, 0}, 2.0f},
                                           ArrivalCase{"StopsShort", 2, 0.5f, {0, 0, 4}, 1.75f},
                                           ArrivalCase{"Diagonal", 1, 0.1f, {3, 0, -4}, 4.9f},
                                           ArrivalCase{"AlreadyWithinReach", 5, 1, {0.5f, 0, 0}, 0.0f},
                                           ArrivalCase{"HeightIsIgnored", 2, 0, {2, 7, 0}, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(NavAgents, WalksOnTheGroundPlaneKeepingItsHeight) {
    NavAgent& agent = Agent({0, 1, 0}, 2);
    agent.SetDestination({4, 3, 0});
    Seconds(1);
    EXPECT_NEAR(agent.Node().Position().x, 2, 1e-3f);
    EXPECT_FLOAT_EQ(agent.Node().Position().y, 1);
    Seconds(2);
    EXPECT_NEAR(agent.Node().Position().x, 4, 1e-5f);
    EXPECT_NEAR(agent.RemainingDistance(), 0, 1e-5f);
}

TEST_F(NavAgents, TurnsTowardsItsWayAtItsAngularSpeed) {
    NavAgent& agent = Agent({0, 0, 0}, 1);
    agent.angularSpeed = 90;
    agent.SetDestination({100, 0, 0});
    Seconds(0.5f);
    EXPECT_NEAR(agent.Node().Euler().y, 45, 1.0f);
    // After 1.5 seconds at 90 degrees a second it could have turned 135, but it must stop at 90,
    // where its way lies.
    Seconds(1);
    EXPECT_NEAR(agent.Node().Euler().y, 90, 1e-3f);

    NavAgent& still = Agent({0, 0, 0}, 1);
    // With no angular speed it keeps its heading, even though its way lies to the side.
    still.angularSpeed = 0;
    still.SetDestination({100, 0, 0});
    Seconds(1);
    EXPECT_NEAR(still.Node().Euler().y, 0, 1e-3f);
}

TEST_F(NavAgents, ADisabledAgentStandsAndWalksOnWhenEnabledAgain) {
    NavAgent& agent = Agent({0, 0, 0}, 1);
    agent.SetDestination({10, 0, 0});
    Seconds(1);
    agent.SetEnabled(false);
    const float x = agent.Node().Position().x;
    Seconds(1);
    EXPECT_FLOAT_EQ(agent.Node().Position().x, x);
    agent.SetEnabled(true);
    Seconds(1);
    EXPECT_NEAR(agent.Node().Position().x, x + 1, 1e-3f);

    // This time the whole object is switched off. The position is read before another frame runs,
    // so any walking during the inactive second would show.
    agent.Object().SetActive(false);
    Seconds(1);
    agent.Object().SetActive(true);
    EXPECT_NEAR(agent.Node().Position().x, x + 1, 1e-3f);
}

TEST_F(NavAgents, ANewDestinationTurnsItAndClearingStopsIt) {
    NavAgent& agent = Agent({0, 0, 0}, 1);
    agent.SetDestination({10, 0, 0});
    Seconds(1);
    // The agent is at x = 1 by now, so the new way runs straight along z and x must not change.
    agent.SetDestination({1, 0, 10});
    Seconds(1);
    EXPECT_NEAR(agent.Node().Position().x, 1, 1e-3f);
    EXPECT_NEAR(agent.Node().Position().z, 1, 1e-3f);
    agent.ClearDestination();
    Seconds(1);
    EXPECT_NEAR(agent.Node().Position().z, 1, 1e-3f);
    EXPECT_FALSE(agent.HasDestination());
    // Without a destination the remaining distance reads 0, the same as on arrival, so
    // HasDestination is needed to tell the two apart.
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

}  // namespace

namespace {

// A copy of an agent (as a template's copy is made) walks with the same settings but has not been
// sent anywhere; assigning settings leaves the agent's own errand alone.
TEST(NavAgentCopy, TakesTheSettingsAndNotTheDestination) {
    engine::NavAgent original;
    original.speed = 7;
    original.angularSpeed = 90;
    original.stoppingDistance = 0.5f;
    original.SetDestination({1, 0, 1});

    const engine::NavAgent copy(original);
    engine::NavAgent assigned;
    assigned.SetDestination({5, 0, 5});
    assigned = original;

    // The cast gives both pointers the same type, which the braced list needs for its element type
    // to be deduced.
    for (const engine::NavAgent* agent : {&copy, static_cast<const engine::NavAgent*>(&assigned)}) {
        EXPECT_EQ(agent->speed, 7);
        EXPECT_EQ(agent->angularSpeed, 90);
        EXPECT_EQ(agent->stoppingDistance, 0.5f);
    }
    EXPECT_FALSE(copy.HasDestination());
    EXPECT_TRUE(assigned.HasDestination());
}

}  // namespace
