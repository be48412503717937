/*
 * Runs the background car controller in a test world and checks which car is sent, when, on which
 * track and at what cost in random rolls. MakeTraffic assembles a complete controller. A test then
 * either raises the level event, which starts the timed departures, or calls GenerateBackgroundCar
 * for a single one at once. Results are read from state the controller shares openly: the active
 * flags of its pooled cars, the occupied flags of its tracks and the position of its random
 * source.
 */
#include "game/cars/CarTrackBackgroundController.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneNode.h"
#include "framework/events/EventController.h"
#include "framework/random/Rng.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using game::CarTrackBackgroundController;
using game::TrackTrajectory;

class BackgroundTraffic : public testing_support::TestWorld {
protected:
    static constexpr int TRACKS = 3;

    BackgroundTraffic() { app::RegisterAllComponents(registry); }

    // A controller with `templates` scenery car templates (each turned a quarter about the vertical)
    // and three straight tracks along x, at z = 0, 10 and 20; configured before its creation hook.
    CarTrackBackgroundController& MakeTraffic(
        int templates, const std::function<void(CarTrackBackgroundController&)>& configure = {}) {
        auto& object = Object("Traffic");
        // Inactive while it is put together, so that the creation hook runs only at the
        // SetActive(true) below, when templates, tracks and the test's own settings are in place.
        // The pool is already filled when this method returns.
        object.SetActive(false);
        auto& traffic = object.Add<CarTrackBackgroundController>();
        traffic.backgroundCarParent = &Object("Road");
        for (int i = 0; i < templates; ++i) {
            auto& car = world.CreateTemplateObject("Car" + std::to_string(i));
            car.Node().SetLocalEuler(Vec3(0, 90, 0));
            traffic.carTemplates.emplace_back(car);
        }
        for (int t = 0; t < TRACKS; ++t) {
            TrackTrajectory track;
            for (const float x : {0.0f, 30.0f, 60.0f}) {
                auto& point = Object("Track" + std::to_string(t) + "Point");
                // Track 1, for example, gets (0, 0, 10), (30, 0, 10) and (60, 0, 10), so a car's z
                // divided by 10 tells which track it is on.
                point.Node().SetPosition(Vec3(x, 0, 10.0f * t));
                track.waypoints.emplace_back(point);
            }
            traffic.trackTrajectories.push_back(track);
        }
        if (configure) {
            configure(traffic);
        }
        object.SetActive(true);
        return traffic;
    }

    // The departure delay counts from this event, so the controller must exist before it is
    // raised.
    static void InitializeLevel() {
        framework::EventController::TriggerEvent(framework::ObservedEventType::LevelInitialized, {});
    }

    // Frame by frame over `seconds`: the moments at which a car of the pool was sent (became active)
    // and the pool position of each.
    struct Departure {
        // World time, not time since the level event; a test subtracts its own start.
        float time;
        int car;
    };
    // Compares each car's active flag with the frame before. A car already active at the call
    // counts as a departure in the first frame, while one sent again during its drive stays active
    // and is not reported.
    std::vector<Departure> Departures(CarTrackBackgroundController& traffic, float seconds) {
        std::vector<Departure> departures;
        std::vector<bool> wasActive(traffic.backgroundCarPool.size(), false);
        const float end = world.Time() + seconds;
        while (world.Time() < end) {
            Frames(1);
            for (std::size_t i = 0; i < wasActive.size(); ++i) {
                const bool active = traffic.backgroundCarPool[i]->IsActive();
                if (active && !wasActive[i]) {
                    departures.push_back({world.Time(), static_cast<int>(i)});
                }
                wasActive[i] = active;
            }
        }
        return departures;
    }

    int OccupiedTracks(const CarTrackBackgroundController& traffic) const {
        int occupied = 0;
        for (const TrackTrajectory& track : traffic.trackTrajectories) {
            occupied += track.IsOccupied() ? 1 : 0;
        }
        return occupied;
    }

    engine::types::TypeRegistry registry;
};

TEST_F(BackgroundTraffic, OneHiddenCarPerTemplateUnderTheParentAndASeedFromTheGlobalSource) {
    auto& traffic = MakeTraffic(2);
    ASSERT_EQ(traffic.backgroundCarPool.size(), 2u);
    for (const auto& car : traffic.backgroundCarPool) {
        EXPECT_FALSE(car->IsActive());
        EXPECT_EQ(car->Node().Parent(), &traffic.backgroundCarParent->Node());
    }
    EXPECT_EQ(traffic.backgroundCarPool[1]->Name(), "Car1");
    // A fresh generator with the same seed repeats the world's first draw, so the match holds only
    // while nothing else draws from the global source before the controller does.
    engine::Random global(0);  // the world's source as seeded by default
    EXPECT_EQ(traffic.rng.GetSeed(), global.Range(0, std::numeric_limits<int>::max()));
}

TEST_F(BackgroundTraffic, CarsGoInTurnAfterTheInitialDelayAndAtEachInterval) {
    auto& traffic = MakeTraffic(2);
    Frames(3);
    EXPECT_TRUE(Departures(traffic, 2).empty()) << "nothing before the level is initialised";

    const float start = world.Time();
    InitializeLevel();
    const auto departures = Departures(traffic, 11);
    // The first car comes after 3 s and the others 2.5 s apart: 5.5, 8 and 10.5. A fifth at 13
    // would fall outside the 11 s window.
    const float expected[] = {3, 5.5f, 8, 10.5f};
    ASSERT_EQ(departures.size(), 4u);
    for (std::size_t i = 0; i < departures.size(); ++i) {
        // A departure is noticed only once its frame has ended, hence a tolerance of one frame.
        EXPECT_NEAR(departures[i].time - start, expected[i], TestWorld::FRAME + 1e-4f) << "departure " << i;
        // The pool index starts at 0 and moves on before a car is taken, so the order is 1, 0, 1,
        // 0.
        EXPECT_EQ(departures[i].car, i % 2 == 0 ? 1 : 0) << "departure " << i;
    }
}

TEST_F(BackgroundTraffic, ACarDrivesItsTrackInAStraightLineWithoutTurningAndGoesBack) {
    auto& traffic = MakeTraffic(1);
    traffic.GenerateBackgroundCar();
    engine::SceneObject& car = *traffic.backgroundCarPool[0];
    ASSERT_TRUE(car.IsActive()) << "a pool of one sends its only car";
    // The track is drawn at random, so its z is read from the car instead of being assumed.
    const float z = car.Node().Position().z;
    EXPECT_EQ(car.Node().Position(), Vec3(0, 0, z)) << "placed on the track's first point";
    EXPECT_EQ(OccupiedTracks(traffic), 1);

    Seconds(0.5f);
    EXPECT_NEAR(car.Node().Position().x, 30, 0.6f) << "an even pace";
    EXPECT_EQ(car.Node().Position().z, z);
    EXPECT_NEAR(engine::rotation::Angle(car.Node().Rotation(), engine::rotation::FromEuler(0, 90, 0)), 0,
                0.05f);

    // Brings the total to 1.02 s, just past the end of a one-second drive over 60 units.
    Seconds(0.52f);
    EXPECT_FALSE(car.IsActive());
    EXPECT_EQ(car.Node().Position(), Vec3(60, 0, z));
    EXPECT_EQ(OccupiedTracks(traffic), 0);
}

TEST_F(BackgroundTraffic, ACarWhoseControllerGoesMidDriveStopsWhereItStands) {
    auto& traffic = MakeTraffic(1);
    traffic.GenerateBackgroundCar();
    // The car hangs under the road object, not under the controller's, so it outlives the
    // controller; this reference reaches it once the pool is gone.
    const engine::Ref<engine::SceneObject> car = traffic.backgroundCarPool[0];
    Seconds(0.5f);
    world.Destroy(traffic.Object());
    Frames(1);
    const Vec3 stopped = car->Node().Position();
    // Short of the end at 60, so the unchanged position checked below cannot be that of a finished
    // drive.
    EXPECT_LT(stopped.x, 59);
    Seconds(1);  // past the end of the drive, whose callback would reach the controller
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->IsActive());
    EXPECT_EQ(car->Node().Position(), stopped);
}

TEST_F(BackgroundTraffic, AnAttemptTakesAFreeTrackWithOneIntegerThenOneFloatRoll) {
    auto& traffic = MakeTraffic(2, [](CarTrackBackgroundController& t) {
        t.carMinTransitionDuration = 1;
        t.carMaxTransitionDuration = 3;
    });
    // A second generator with the same seed foretells both rolls, provided it makes them in the
    // controller's order: track first, then duration.
    framework::Rng reference(traffic.rng.GetSeed());
    const int track = reference.RollRandomIntInRange(0, TRACKS);
    const float duration = reference.RollRandomFloatInRange(1, 3);

    traffic.GenerateBackgroundCar();
    EXPECT_EQ(traffic.rng.GetPosition(), 2);
    EXPECT_TRUE(traffic.trackTrajectories[static_cast<std::size_t>(track)].IsOccupied());
    engine::SceneObject& car = *traffic.backgroundCarPool[1];
    // Brackets the rolled duration: with 2 s the car must still drive at 1.95 s and be gone at
    // 2.05 s.
    Seconds(duration - 0.05f);
    EXPECT_TRUE(car.IsActive());
    Seconds(0.1f);
    EXPECT_FALSE(car.IsActive());
}

TEST_F(BackgroundTraffic, WithTwoTracksOccupiedTheThirdIsTakenAndWithAllThreeNothingIsSent) {
    auto& traffic = MakeTraffic(2);
    traffic.trackTrajectories[0].SetOccupied(true);
    traffic.trackTrajectories[2].SetOccupied(true);
    // Repeated because the choice is random; a pick that ignored occupied tracks could hit track 1
    // once by luck.
    for (int attempt = 0; attempt < 20; ++attempt) {
        TrackTrajectory* track = nullptr;
        ASSERT_TRUE(traffic.TryGetRandomAvailableTrajectory(track));
        EXPECT_EQ(track, &traffic.trackTrajectories[1]) << "attempt " << attempt;
        // Frees the track so that each attempt starts with only track 1 open.
        track->SetOccupied(false);
    }

    traffic.trackTrajectories[1].SetOccupied(true);
    // A failed attempt must leave the random sequence and the turn order as they were, so both are
    // compared afterwards.
    const int position = traffic.rng.GetPosition();
    TrackTrajectory* track = nullptr;
    EXPECT_FALSE(traffic.TryGetRandomAvailableTrajectory(track));
    EXPECT_EQ(track, nullptr);
    traffic.GenerateBackgroundCar();
    EXPECT_EQ(traffic.rng.GetPosition(), position) << "nothing is rolled";
    EXPECT_EQ(traffic.currentBackgroundCarIndex, 0) << "no car is taken";
    for (const auto& car : traffic.backgroundCarPool) {
        EXPECT_FALSE(car->IsActive());
    }
}

TEST_F(BackgroundTraffic, ACarWhoseTurnComesWhileItStillDrivesLeavesItsOldTrack) {
    // A fixed 4 s drive outlasts the 2.5 s interval, so the only car is due again at 5.5 s while
    // its first drive, begun at 3 s, would run until 7 s.
    auto& traffic = MakeTraffic(1, [](CarTrackBackgroundController& t) {
        t.carMinTransitionDuration = 4;
        t.carMaxTransitionDuration = 4;
    });
    InitializeLevel();
    Seconds(3.1f);
    EXPECT_EQ(OccupiedTracks(traffic), 1);
    Seconds(2.5f);
    EXPECT_EQ(OccupiedTracks(traffic), 1) << "the old track is free again";
    const engine::SceneObject& car = *traffic.backgroundCarPool[0];
    EXPECT_TRUE(car.IsActive());
    // Adding a half before the cut to int rounds to the nearest track: z = 20 gives 2.5 and so 2.
    const int track = static_cast<int>(car.Node().Position().z / 10 + 0.5f);
    EXPECT_TRUE(traffic.trackTrajectories[static_cast<std::size_t>(track)].IsOccupied());
    // At 5.6 s the new drive is 0.1 s old and at 15 units a second has reached about 1.5, whereas
    // the old one would be near 39.
    EXPECT_LT(car.Node().Position().x, 5) << "only the new drive moves the car";
}

TEST_F(BackgroundTraffic, WithoutTemplatesNoTrackIsEverTaken) {
    auto& traffic = MakeTraffic(0);
    InitializeLevel();
    // Long enough for the attempts due at 3 and 5.5 s to have come and gone.
    Seconds(8);
    EXPECT_EQ(OccupiedTracks(traffic), 0);
    EXPECT_EQ(traffic.rng.GetPosition(), 0);
}

}  // namespace
