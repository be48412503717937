/*
 * Checks when cars are generated, which template and path they get, and when they leave, over a
 * level with three slots. A watcher listening on the event bus attaches a second watcher to each
 * generated car, and both write into one timeline with times counted from the level's start. Tests
 * set up a save, call StartLevel, let seconds pass and then compare timeline lines, parking
 * positions or car names. Paths differ in their z value, so the place where a car parks shows
 * which path it took.
 */
#include "game/cars/CarSequenceController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "game/cars/CarController.h"
#include "game/cars/CarGeneratedData.h"
#include "game/flow/ProgressionTally.h"
#include "tests/game/flow/ProgressionFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

// What happened to the cars, as "time what car slot" lines: "1.50 generated TutorialCar 0",
// "2.15 started ...", "3.65 arrived ...", "... departed ...".
struct CarTimeline {
    std::vector<std::string> lines;
    // When the level was initialised.
    float start = 0;
};

// Rounds to two decimals, so 1.5 becomes "1.50" and small errors from adding up frame times do not
// show in the compared lines.
std::string At(float time) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(time));
    return text;
}

// Put on every generated car: notes its entrance and departure.
class CarWatcher : public engine::Component {
public:
    // Set by the generation watcher right after the component is added, and needed before the
    // first Note.
    CarTimeline* timeline = nullptr;
    CarController* car = nullptr;

    // Name and slot are read at the moment of the event, giving lines such as "2.15 started Sedan
    // 1".
    void Note(const std::string& what) {
        timeline->lines.push_back(At(World().Time() - timeline->start) + " " + what + " " + Object().Name() +
                                  " " + std::to_string(car->usedCarSlotIndex));
    }

protected:
    void OnCreate() override {
        car = Object().Get<CarController>();
        car->OnCarGenerated.Subscribe(engine::Callback<>::Of<&CarWatcher::OnStarted>(this));
        car->OnCarStopped.Subscribe(engine::Callback<>::Of<&CarWatcher::OnArrived>(this));
        car->OnCarDeparted.Subscribe(engine::Callback<>::Of<&CarWatcher::OnDeparted>(this));
    }

private:
    void OnStarted() { Note("started"); }
    void OnArrived() { Note("arrived"); }
    void OnDeparted() { Note("departed"); }
};

class CarGenerationWatcher : public engine::Component {
public:
    CarTimeline timeline;
    // Holds cars in order of generation and is not shortened when one leaves, so an entry can
    // outlast its car.
    std::vector<CarController*> cars;

protected:
    void OnCreate() override {
        framework::EventController::AddListener(
            framework::ObservedEventType::CarGenerated,
            framework::GameEventHandler::Of<&CarGenerationWatcher::OnCarGenerated>(this));
    }

private:
    void OnCarGenerated(const std::any& payload) {
        CarController* car = std::any_cast<const CarGeneratedData&>(payload).generatedCarController;
        cars.push_back(car);
        // Adding the component runs its OnCreate at once, which finds the car and subscribes to
        // its events. The timeline has to be set after that and before Note, which uses both.
        auto& watcher = car->Object().Add<CarWatcher>();
        watcher.timeline = &timeline;
        watcher.Note("generated");
    }
};

// The car sequence on the progression object, with three slots whose paths end at x = 0, 10 and
// 20, a tutorial car, a parts car and one ordinary car template.
class CarSequenceTest : public test_support::ProgressionFixture {
protected:
    framework::WeightedObjectStorage storage;
    CarGenerationWatcher* watcher = nullptr;
    engine::SceneObject* tutorialCar = nullptr;

    void SetUp() override {
        engine::types::TypeRegistry registry;
        app::RegisterAllComponents(registry);
        // The component types must be known to the world before cars can be cloned from their
        // templates.
        registry.AddComponentTypesTo(world);
        // Created before the level starts, so it is already listening when the first car is
        // generated.
        watcher = &Object("Watcher").Add<CarGenerationWatcher>();
        Build();
        tutorialCar = &Object("TutorialCar");
        // A plain object in the scene rather than a template: it waits inactive and is switched on
        // when a new game sends it in.
        tutorialCar->SetActive(false);
        tutorialCar->Add<CarController>();
        sequence->tutorialCar = tutorialCar;
        sequence->partsCar = &CarTemplate("PartsCar");
        storage.elements.emplace_back(&CarTemplate("Sedan"));
        // Runs parallel to elements, one weight for each template. With a single template at 100
        // the draw can give nothing but the Sedan.
        storage.percentages = {100};
        sequence->carTemplateStorage = &storage;
        sequence->carPathOrigin = &Object("Origin");
        sequence->carPathOrigin->Node().SetPosition({-30, 0, 0});
        // Ends at z = 5, while slot 0's entrance path ends at z = 0; the tests tell the two apart
        // by that difference.
        sequence->initialTrajectory = Path("Initial", 0, 5);
        for (int slot = 0; slot < 3; ++slot) {
            sequence->carEntranceTrajectories.push_back(Path("Entrance", slot, 0));
            sequence->carFinishTrajectories.push_back(Path("Exit", slot, 40));
        }
    }

    engine::SceneObject& CarTemplate(const char* name) {
        engine::SceneObject& car = world.CreateTemplateObject(name);
        car.Add<CarController>();
        return car;
    }

    // Two waypoints: the first turned 90 degrees, the last (at x = 10 × slot, z) turned 180.
    CarTrajectory Path(const std::string& name, int slot, float z) {
        CarTrajectory path;
        const float x = 10.0f * static_cast<float>(slot);
        engine::SceneObject& first = Object(name + std::to_string(slot) + "a");
        // For slot 2 the path runs from x = 10 to x = 20 at the given z.
        first.Node().SetPosition({x - 10, 0, z});
        first.Node().SetLocalEuler({0, 90, 0});
        engine::SceneObject& last = Object(name + std::to_string(slot) + "b");
        last.Node().SetPosition({x, 0, z});
        last.Node().SetLocalEuler({0, 180, 0});
        path.trajectoryWaypoints = {&first, &last};
        return path;
    }

    void StartLevel() {
        Start();
        // Taken after Start and just before the event, so time spent in Start is not counted in
        // the timeline.
        watcher->timeline.start = world.Time();
        framework::EventController::TriggerEvent(framework::ObservedEventType::LevelInitialized);
    }

    // The car finishes its jobs as a car does: the repair is announced, then its own event.
    void FinishJobs(CarController& car) {
        // The order matters: the repair must be counted before the completed event makes the
        // sequence choose the next car.
        RepairCar();
        car.OnCarJobsCompleted.Invoke();
    }

    const std::vector<std::string>& Timeline() const { return watcher->timeline.lines; }
};

TEST_F(CarSequenceTest, ANewGameSendsTheTutorialCarAlongTheInitialPath) {
    StartLevel();
    Seconds(4);
    // The car starts 0.65 s after it is generated and needs 1.5 s for the path: 1.50, 2.15, 3.65.
    EXPECT_THAT(Timeline(), ElementsAre("1.50 generated TutorialCar 0", "2.15 started TutorialCar 0",
                                        "3.65 arrived TutorialCar 0"));
    EXPECT_TRUE(tutorialCar->IsActive());
    const engine::Vec3 parked = tutorialCar->Node().Position();
    EXPECT_NEAR(parked.x, 0, 1e-4f);
    EXPECT_NEAR(parked.z, 5, 1e-4f);
    // The turn to the last waypoint's 180 degrees may still be running on arrival, so the yaw is
    // checked a little later than the position.
    Seconds(0.2f);
    EXPECT_NEAR(tutorialCar->Node().LocalEuler().y, 180, 1e-2f);
    EXPECT_EQ(sequence->GeneratedCarCount(0), 1);
}

TEST_F(CarSequenceTest, WithBothExtraSlotsOpenSlotOneThenTwoThenZeroAndSlotZeroUsesItsOwnPath) {
    Save({{CarSlotOne, 2}, {CarSlotTwo, 2}}, 3);
    StartLevel();
    Seconds(7);
    std::vector<std::string> generated;
    for (const std::string& line : Timeline()) {
        // Arrivals are left out, since they would mix with the starts of later cars and blur the
        // order under test.
        if (line.find("generated") != std::string::npos || line.find("started") != std::string::npos) {
            generated.push_back(line);
        }
    }
    EXPECT_THAT(generated,
                ElementsAre("1.50 generated Sedan 1", "2.15 started Sedan 1", "3.00 generated Sedan 2",
                            "3.65 started Sedan 2", "4.50 generated Sedan 0", "5.15 started Sedan 0"));
    ASSERT_EQ(watcher->cars.size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        // Cars are listed in the order slot 1, 2, 0, so slot 1 is entry 0, slot 2 is entry 1 and
        // slot 0 is entry 2.
        const engine::Vec3 parked =
            watcher->cars[static_cast<std::size_t>(slot == 0 ? 2 : slot - 1)]->Node().Position();
        EXPECT_NEAR(parked.x, 10.0f * static_cast<float>(slot), 1e-4f);
        EXPECT_NEAR(parked.z, 0, 1e-4f);
    }
    EXPECT_FALSE(tutorialCar->IsActive());
}

TEST_F(CarSequenceTest, OpeningTheFirstExtraSlotSwitchesSlotZeroToItsEntrancePath) {
    Save({}, 1);
    StartLevel();
    Seconds(4);
    ASSERT_EQ(watcher->cars.size(), 1u);
    EXPECT_NEAR(watcher->cars[0]->Node().Position().z, 5, 1e-4f);
    AreaOf(CarSlotOne).Unlock();
    FinishJobs(*watcher->cars[0]);
    // By the times seen above, the next car is generated after 0.25 s, starts at 0.90 and arrives
    // at 2.40, just inside this wait.
    Seconds(2.5f);
    ASSERT_EQ(watcher->cars.size(), 2u);
    EXPECT_NEAR(watcher->cars[1]->Node().Position().z, 0, 1e-4f);
}

// The tutorial car's repair is counted inside CarRepaired, before its jobs-completed event, so
// the car generated then is never the tutorial car.
TEST_F(CarSequenceTest, AFinishedCarLeavesAndTheNextOneComesAtTheSameMoment) {
    StartLevel();
    Seconds(4);
    // The reference turns false once the object is destroyed, so it can be tested after the car
    // has gone, which a raw pointer could not.
    const engine::Ref<engine::SceneObject> leaving = tutorialCar;
    watcher->timeline.lines.clear();
    // Restarting the clock makes the following times count from the moment the jobs are finished.
    watcher->timeline.start = world.Time();
    FinishJobs(*watcher->cars[0]);
    Seconds(0.3f);
    ASSERT_EQ(watcher->cars.size(), 2u);
    EXPECT_EQ(watcher->cars[1]->Object().Name(), "Sedan");
    // The exit starts with the tween platform's next step.
    EXPECT_THAT(Timeline(), ElementsAre("0.25 generated Sedan 0", "0.27 departed TutorialCar 0"));
    // The car departs at about 0.27 s and drives for 1.5 s, so it still exists at 1.7 s and is
    // gone at 1.8 s.
    Seconds(1.4f);
    EXPECT_TRUE(leaving);
    Seconds(0.1f);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(sequence->GeneratedCarCount(0), 2);
}

TEST_F(CarSequenceTest, TwoOwedPartsCarsComeFirstThenTheWeightedDraw) {
    Save({}, 1);
    sequence->partsCarRemainingAmount = 2;
    StartLevel();
    Seconds(2);
    for (int car = 0; car < 2; ++car) {
        // The newest car is finished, and its successor comes 0.25 s later, within the half second
        // waited. Two rounds after the opening car make three cars.
        FinishJobs(*watcher->cars.back());
        Seconds(0.5f);
    }
    std::vector<std::string> names;
    for (CarController* car : watcher->cars) {
        names.push_back(car->Object().Name());
    }
    EXPECT_THAT(names, ElementsAre("PartsCar", "PartsCar", "Sedan"));
    EXPECT_EQ(sequence->partsCarRemainingAmount, 0);
}

TEST_F(CarSequenceTest, ADrawWithoutATemplateIsTriedAgainAfterTheEntranceDelay) {
    Save({}, 1);
    // A weight of 0 leaves the draw without a result even though the storage has a template.
    storage.percentages = {0};
    StartLevel();
    Seconds(1.6f);
    const std::string failed = "CarSequenceController: no car for slot 0; trying again in 1.5 s";
    const auto failures = [&] {
        const std::vector<std::string> errors = log.Errors();
        // Compares whole messages, so other errors in the log do not add to the count.
        return std::count(errors.begin(), errors.end(), failed);
    };
    // The tries fall at 1.5, 3.0 and 4.5 s, and the checks come 0.1 s after them. The weight is
    // restored before the third, which then succeeds.
    EXPECT_EQ(failures(), 1);
    Seconds(1.5f);
    EXPECT_EQ(failures(), 2);
    storage.percentages = {100};
    Seconds(1.5f);
    EXPECT_EQ(watcher->cars.size(), 1u);
}

TEST_F(CarSequenceTest, ABoughtSlotGetsItsFirstCarAfterTheEntranceDelay) {
    Save({}, 1);
    StartLevel();
    Seconds(2);
    sequence->GenerateCarAtIndex(2);
    // These two waits, 1.45 s and then 1.55 s in all, enclose the 1.5 s entrance delay.
    Seconds(1.45f);
    EXPECT_EQ(sequence->GeneratedCarCount(2), 0);
    Seconds(0.1f);
    EXPECT_EQ(sequence->GeneratedCarCount(2), 1);
    AreaOf(WheelStand).Unlock();
    const ProgressionTally tally = ProgressionTally::Of(world);
    // Only the unlocked area counts as bought; calling GenerateCarAtIndex directly adds a car to
    // slot 2 but no purchase.
    EXPECT_EQ(tally.areasBought.size(), 1u);
    EXPECT_EQ(tally.areaCount, 9);
    // Slot 0 has its opening car, slot 1 was not opened and slot 2 has the car requested above.
    EXPECT_THAT(tally.carsGeneratedPerSlot, ElementsAre(1, 0, 1));
}

}  // namespace
}  // namespace game
