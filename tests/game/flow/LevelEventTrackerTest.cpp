/*
 * Checks how the tracker turns bought areas, finished part jobs and random rolls into the jobs of
 * a new car, and also which extra car slots are open and when the camera previews an arriving car.
 * The table test saves a progression state, builds and starts the scene, then gives the tracker a
 * generator whose seed is known to produce the wanted rolls. Besides the jobs it compares the
 * number of draws, so a row fixes the order and count of rolls as well as the result. The
 * remaining tests use the fixture without parameters.
 */
#include "game/flow/LevelEventTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cars/CarController.h"
#include "game/cars/CarGeneratedData.h"
#include "tests/game/flow/ProgressionFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr CarJobType WHEELS = CarJobType::Wheels;
constexpr CarJobType FUEL = CarJobType::Fuel;
constexpr CarJobType DOOR = CarJobType::Door;
constexpr CarJobType SPOILER = CarJobType::Spoiler;
constexpr CarJobType MIRROR = CarJobType::Mirror;

// One draw of the generator, RollRandomIntInRange(0, max), wanted within [low, high].
struct Draw {
    // Both bounds are inclusive, so equal bounds ask for one exact value, as in {1, 1, 3}.
    int low;
    int high;
    int max = 100;
};

struct JobsCase {
    const char* what;
    std::vector<std::pair<testing_support::StationArea, int>> bought;
    // Completed mirror, spoiler and door jobs.
    std::array<int, 3> partJobs;
    // The length matters too: it is the generator position expected after the call.
    std::vector<Draw> draws;
    std::vector<CarJobType> jobs;
    // Empty means that the call must log nothing at all.
    std::string logLine;
};

// googletest finds this by argument-dependent lookup and prints the row's description in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const JobsCase& c, std::ostream* out) {
    *out << c.what;
}

class CarJobsRules : public test_support::ProgressionFixture, public testing::WithParamInterface<JobsCase> {
protected:
    // The first seed whose generator draws as wanted.
    static int SeedFor(const std::vector<Draw>& draws) {
        // There is no upper limit: a row asking for a roll that cannot occur, such as low above
        // high, would keep this loop running. Each seed gets a new generator, so the draws are
        // tested from its first roll, just as the tracker will make them.
        for (int seed = 0;; ++seed) {
            framework::Rng rng(seed);
            bool all = true;
            for (const Draw& draw : draws) {
                const int roll = rng.RollRandomIntInRange(0, draw.max);
                all = all && roll >= draw.low && roll <= draw.high;
            }
            if (all) {
                return seed;
            }
        }
    }
};

TEST_P(CarJobsRules, DrawExactlyTheStatedRollsInOrder) {
    const JobsCase& c = GetParam();
    // The save has to be complete before Build, both the job counts here and the area statuses
    // below.
    Save({}, 0, 0, c.partJobs[0], c.partJobs[1], c.partJobs[2]);
    for (const auto& [area, status] : c.bought) {
        testing_support::SaveAreaStatus(world.Preferences(), area, status);
    }
    Build();
    Start();
    const int seed = SeedFor(c.draws);
    // Replaced after Start, so rolls made during start-up neither use up the chosen sequence nor
    // count in the position checked below. The log is cleared for the same reason.
    tracker->rng.emplace(seed);
    log.Clear();

    EXPECT_THAT(tracker->GetAvailableCarJobs(), ElementsAreArray(c.jobs)) << "seed " << seed;
    // Catches a roll too many or too few that leaves the jobs unchanged. A fresh game, for
    // example, can only yield wheels and still has to draw once.
    EXPECT_EQ(tracker->rng->GetPosition(), static_cast<int>(c.draws.size()));
    if (c.logLine.empty()) {
        EXPECT_THAT(log.Texts(), IsEmpty());
    } else {
        EXPECT_THAT(log.Texts(), ElementsAre(c.logLine));
    }
}

using P = test_support::ProgressionFixture;
// The status that the level progress saves for an unlocked area.
constexpr int BOUGHT = 2;

// The first roll is drawn in every row. A bought part stand with no finished job of its kind
// forces that part: 0 to 49 adds wheels, 50 to 100 fuel. Once the parts have been done, 0 to 49
// makes a parts car: a second roll picks the part (1 spoiler, 2 door), and a third gives it alone
// up to 50 or with wheels from 51. Otherwise, with the fuel station, a second roll gives both jobs
// for 0 to 33, fuel for 34 to 66 and wheels from 67.
INSTANTIATE_TEST_SUITE_P(
    EachProgressionState, CarJobsRules,
    testing::Values(
        JobsCase{"fresh game: wheels, one roll", {}, {0, 0, 0}, {{0, 100}}, {WHEELS}, ""},
        JobsCase{"fuel station: wheels and fuel",
                 {{P::FuelStation, BOUGHT}},
                 {0, 0, 0},
                 {{0, 100}, {0, 33}},
                 {WHEELS, FUEL},
                 ""},
        JobsCase{
            "fuel station: fuel", {{P::FuelStation, BOUGHT}}, {0, 0, 0}, {{0, 100}, {34, 66}}, {FUEL}, ""},
        JobsCase{"fuel station: wheels",
                 {{P::FuelStation, BOUGHT}},
                 {0, 0, 0},
                 {{0, 100}, {67, 100}},
                 {WHEELS},
                 ""},
        JobsCase{"first mirrors with fuel",
                 {{P::FuelStation, BOUGHT}, {P::MirrorStand, BOUGHT}},
                 {0, 0, 0},
                 {{50, 100}},
                 {MIRROR, FUEL},
                 "Returning mirrors"},
        JobsCase{"first mirrors with wheels",
                 {{P::FuelStation, BOUGHT}, {P::MirrorStand, BOUGHT}},
                 {0, 0, 0},
                 {{0, 49}},
                 {MIRROR, WHEELS},
                 "Returning mirrors"},
        JobsCase{"first spoiler once mirrors are done",
                 {{P::FuelStation, BOUGHT}, {P::MirrorStand, BOUGHT}, {P::SpoilerStand, BOUGHT}},
                 {1, 0, 0},
                 {{50, 100}},
                 {SPOILER, FUEL},
                 "Returning spoiler"},
        JobsCase{"first doors",
                 {{P::FuelStation, BOUGHT},
                  {P::MirrorStand, BOUGHT},
                  {P::SpoilerStand, BOUGHT},
                  {P::DoorStand, BOUGHT}},
                 {3, 2, 0},
                 {{0, 49}},
                 {DOOR, WHEELS},
                 "Returning doors"},
        JobsCase{"parts car: the second part alone",
                 {{P::FuelStation, BOUGHT},
                  {P::MirrorStand, BOUGHT},
                  {P::SpoilerStand, BOUGHT},
                  {P::DoorStand, BOUGHT}},
                 {1, 1, 1},
                 {{0, 49}, {1, 1, 3}, {0, 50}},
                 {SPOILER},
                 ""},
        JobsCase{"parts car: doors with wheels",
                 {{P::FuelStation, BOUGHT},
                  {P::MirrorStand, BOUGHT},
                  {P::SpoilerStand, BOUGHT},
                  {P::DoorStand, BOUGHT}},
                 {1, 1, 1},
                 {{0, 49}, {2, 2, 3}, {51, 100}},
                 {DOOR, WHEELS},
                 ""},
        JobsCase{"parts stands bought but a wheel/fuel roll",
                 {{P::FuelStation, BOUGHT}, {P::MirrorStand, BOUGHT}},
                 {1, 0, 0},
                 {{50, 100}, {34, 66}},
                 {FUEL},
                 ""}));

// The save alone would force mirrors, since their stand is bought and none are done. The override
// has to return before the generator is touched, which the unchanged position shows over three
// cars.
TEST_F(P, ASpecificJobOverridesEverythingWithoutDrawing) {
    Save({{FuelStation, 2}, {MirrorStand, 2}});
    Build();
    Start();
    tracker->alwaysUseSpecificCarJob = true;
    tracker->specificCarJob = DOOR;
    const int position = tracker->rng->GetPosition();
    for (int car = 0; car < 3; ++car) {
        EXPECT_THAT(tracker->GetAvailableCarJobs(), ElementsAre(DOOR));
    }
    EXPECT_EQ(tracker->rng->GetPosition(), position);
}

TEST_F(P, OpenSlotsAreTheBoughtExtraSlotsInOrder) {
    Save({{CarSlotTwo, 2}});
    Build();
    Start();
    EXPECT_THAT(tracker->GetUnlockedCarSlotIndices(), ElementsAre(2));
    // Slot one is bought after slot two yet comes first: the list follows slot order, not purchase
    // order, and sees the unlock without a refresh.
    AreaOf(CarSlotOne).Unlock();
    EXPECT_THAT(tracker->GetUnlockedCarSlotIndices(), ElementsAre(1, 2));
}

// A new car gets its jobs before anything else, and while nothing has been repaired the camera
// previews its arrival.
TEST_F(P, AGeneratedCarGetsItsJobsAndTheFirstOneIsPreviewed) {
    Build();
    Start();
    CarController& car = Object("Car").Add<CarController>();
    // The test never asks the tracker for jobs itself; the event alone has to make it fill in the
    // car.
    framework::EventController::TriggerEvent(framework::ObservedEventType::CarGenerated,
                                             CarGeneratedData(&car));
    EXPECT_THAT(car.availableJobTypes, ElementsAre(WHEELS));
    ASSERT_EQ(camera->previews.size(), 1u);
    EXPECT_EQ(camera->previews[0].viewpoint, "CarEntranceView");
    EXPECT_FLOAT_EQ(camera->previews[0].returnDelay, 0.9f);
    EXPECT_FLOAT_EQ(camera->previews[0].transitionDuration, 1.25f);
    EXPECT_FLOAT_EQ(camera->previews[0].startDelay, 0);

    // One repair is enough to end the previews, so the second event for the same car must leave
    // the count at one.
    RepairCar();
    framework::EventController::TriggerEvent(framework::ObservedEventType::CarGenerated,
                                             CarGeneratedData(&car));
    EXPECT_EQ(camera->previews.size(), 1u);
}

}  // namespace
}  // namespace game
