#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/start/GameStart.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"
#include "game/areas/PurchaseArea.h"
#include "game/cars/CarController.h"
#include "game/cars/CarRepairedData.h"
#include "game/cars/CarSequenceController.h"
#include "game/flow/LevelEventTracker.h"
#include "game/flow/LevelProgressController.h"
#include "game/flow/LevelTutorialController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/GameStatsController.h"
#include "tests/game/flow/SaveFile.h"
#include "tests/support/DefaultStation.h"
#include "tests/support/StationSave.h"
#include "tests/support/Steering.h"
#include "ui/world/ArrowController.h"
#include "ui/world/PointingArrowTarget.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing_support::StationArea;
using Statuses = std::vector<int>;

// The built-in station on a save file, played through published joystick input and opened again
// from the same file as a player reopens the game.
class DefaultStationProgressionTest : public testing::Test, public testing_support::StationPlaces {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;
    // The car in slot 1 stands at (0, 0, 8), nose out like every parked car, so the area of the mirror
    // by its driver's door lies on the slot's right.
    static constexpr engine::Vec3 SLOT_ONE_MIRROR{2, 0, 8};
    static constexpr engine::Vec3 MIRROR_SUPPLY{-15.5f, 0, -15.5f};

    void TearDown() override { Stop(); }

    // Writes into the save before the game opens it.
    void Seed(const std::function<void(engine::PreferenceStore&)>& write) const {
        engine::SqlitePreferenceStore store(save.Path());
        write(store);
        store.Commit();
    }

    // Opens the game on the save (closing the one running) and runs its first frames.
    void Start() {
        Stop();
        app::GameStart start;
        start.savePath = save.Path();
        world = app::StartGame(start);
        repaired = 0;
        framework::EventController::AddListener(framework::ObservedEventType::CarRepaired,
                                                framework::GameEventHandler::Of(countRepaired));
        Seconds(3 * FRAME);
        player = world->FindFirstActive<PlayerStackController>();
        progress = world->FindFirstActive<LevelProgressController>();
        tracker = world->FindFirstActive<LevelEventTracker>();
        sequence = world->FindFirstActive<CarSequenceController>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(progress, nullptr);
        ASSERT_NE(tracker, nullptr);
        ASSERT_NE(sequence, nullptr);
        steering = &world->CreateObject("Joystick").Add<testing_support::Steering>();
        steering->walker = &player->Object();
    }

    void Stop() {
        if (world) {
            world->Shutdown();
            world.reset();
        }
    }

    void Seconds(float seconds) {
        const double end = world->PreciseTime() + seconds;
        while (world->PreciseTime() + 1e-6 < end) {
            world->Tick(FRAME);
        }
    }

    // Walks there by published input, then stands for `stay` seconds.
    void WalkTo(const engine::Vec3& destination, float stay) {
        ASSERT_TRUE(testing_support::WalkThere(*world, *steering, destination));
        Seconds(stay);
    }

    // The open wheel job of the car in slot 0: the four old wheels off and into the dumpster, four new
    // ones from the supply onto the car.
    void ServeWheels() {
        for (const engine::Vec3& wheel : WHEELS) {
            WalkTo(wheel, 0.6f);
        }
        EXPECT_EQ(player->StackItemCount(StackItemType::OldWheel), 4);
        WalkTo(DUMPSTER, 1);
        WalkTo(WHEEL_SUPPLY, 1.5f);
        EXPECT_EQ(player->StackItemCount(StackItemType::NewWheel), 4);
        for (const engine::Vec3& wheel : WHEELS) {
            WalkTo(wheel, 0.4f);
        }
    }

    // Until the driver is back in and the car has been reported repaired.
    void AwaitRepair() {
        for (int frame = 0; frame < 60 * 10 && repaired == 0; ++frame) {
            world->Tick(FRAME);
        }
        ASSERT_EQ(repaired, 1);
    }

    CarController* CarInSlot(int slot) const {
        for (CarController* car : sequence->Object().GetAllInChildren<CarController>()) {
            if (car->usedCarSlotIndex == slot) {
                return car;
            }
        }
        return nullptr;
    }

    engine::SceneObject& Area(StationArea area) const {
        return *progress->unlockableAreasGO[testing_support::Index(area)];
    }
    Statuses AreaStatuses() const {
        Statuses statuses;
        for (const auto& area : progress->unlockableAreasGO) {
            statuses.push_back(progress->GetAreaStatus(*area));
        }
        return statuses;
    }
    const engine::SceneObject* ArrowTarget() const {
        return ArrowController::Instance()->pointingTarget.Get();
    }
    static int Gold() { return GameStatsController::Instance()->statsState.goldCount; }

    test::SaveFile save{"station-progression"};
    std::unique_ptr<engine::World> world;
    PlayerStackController* player = nullptr;
    LevelProgressController* progress = nullptr;
    LevelEventTracker* tracker = nullptr;
    CarSequenceController* sequence = nullptr;
    testing_support::Steering* steering = nullptr;
    int repaired = 0;
    std::function<void(const std::any&)> countRepaired = [this](const std::any&) { ++repaired; };
};

TEST_F(DefaultStationProgressionTest, TheTutorialCarPaysForTheWheelStandAndTheChainGoesOnAfterARestart) {
    Start();
    EXPECT_THAT(AreaStatuses(), Each(LevelProgressController::AREA_STATUS_DISABLED));
    EXPECT_FALSE(tracker->wheelStand->IsActive());

    // The tutorial car drives in from 1.5 s to 3.65 s; its wheel job opens 3 s later.
    Seconds(7.2f);
    ServeWheels();
    AwaitRepair();
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(AreaStatuses(), (Statuses{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ArrowTarget(), &Area(StationArea::WheelStand));

    // Standing on the area pays its price in.
    WalkTo(Area(StationArea::WheelStand).Node().Position(), 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(tracker->wheelStand->IsActive());
    EXPECT_EQ(ArrowTarget(), tracker->wheelSupplyArea.Get());
    // The tutorial car's repair was counted before it said its jobs were done, so the car that came
    // in behind it is a new one from the sequence, not the tutorial car again.
    const CarController* next = CarInSlot(0);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(&next->Object(), sequence->tutorialCar.Get());

    // Opened again: the stand is there from the start, and the next car is an ordinary one whose
    // repair reveals the fuel station area, and only it.
    Start();
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(tracker->wheelStand->IsActive());
    Seconds(7.2f);
    const CarController* car = CarInSlot(0);
    ASSERT_NE(car, nullptr);
    EXPECT_NE(&car->Object(), sequence->tutorialCar.Get());
    EXPECT_THAT(car->availableJobTypes, ElementsAre(CarJobType::Wheels)) << "no fuel station yet";
    ServeWheels();
    AwaitRepair();
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ArrowTarget(), &Area(StationArea::FuelStation));
}

TEST_F(DefaultStationProgressionTest,
       TheTutorialCarsRemovalArrowsGoWithTheRemovalAndItsInstallArrowsComeWithTheNewWheels) {
    Start();
    const auto* tutorial = world->FindFirstActive<LevelTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    // Whether each of the places shows its arrow popup.
    const auto shown = [](const std::vector<engine::Ref<IPointingArrowTarget>>& places) {
        std::vector<bool> popups;
        for (const auto& place : places) {
            const auto* target = dynamic_cast<const PointingArrowTarget*>(place.Get());
            popups.push_back(target != nullptr && target->linkedPopup != nullptr &&
                             target->linkedPopup->Object().IsActive());
        }
        return popups;
    };

    Seconds(7.2f);
    EXPECT_THAT(shown(tutorial->removeWheelAreas), Each(true)) << "the wheel job open";
    EXPECT_THAT(shown(tutorial->installWheelAreas), Each(false));
    for (const engine::Vec3& wheel : WHEELS) {
        WalkTo(wheel, 0.6f);
    }
    EXPECT_THAT(shown(tutorial->removeWheelAreas), Each(false)) << "all four wheels off";
    EXPECT_THAT(shown(tutorial->installWheelAreas), Each(false));
    WalkTo(DUMPSTER, 1);
    EXPECT_THAT(shown(tutorial->installWheelAreas), Each(false)) << "nothing to fit yet";
    WalkTo(WHEEL_SUPPLY, 1.5f);
    EXPECT_THAT(shown(tutorial->installWheelAreas), Each(true)) << "four new wheels carried";
    for (const engine::Vec3& wheel : WHEELS) {
        WalkTo(wheel, 0.4f);
    }
    AwaitRepair();
    EXPECT_THAT(shown(tutorial->installWheelAreas), Each(false));
}

TEST_F(DefaultStationProgressionTest, BuyingCarSlotOneBringsItsFirstCarAfterTheEntranceDelay) {
    Seed([](engine::PreferenceStore& store) {
        testing_support::SaveBoughtAreas(store, {StationArea::WheelStand, StationArea::FuelStation});
        testing_support::SaveAreaStatus(store, StationArea::CarSlotOne,
                                        LevelProgressController::AREA_STATUS_LOCKED);
        store.SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, 3);
        store.SetInt(GameStatsController::GOLD_COUNT_PREFS_KEY, 25);
    });
    Start();
    auto* slotArea = Area(StationArea::CarSlotOne).Get<PurchaseArea>();
    ASSERT_NE(slotArea, nullptr);
    ASSERT_TRUE(slotArea->Object().IsActive());
    ASSERT_EQ(slotArea->purchaseTargets.size(), 1u);
    const engine::SceneObject* slot = slotArea->purchaseTargets[0].Get();
    EXPECT_FALSE(slot->IsActive());

    ASSERT_TRUE(testing_support::WalkThere(*world, *steering, slotArea->Node().Position()));
    for (int frame = 0; frame < 60 * 5 && !slotArea->IsUnlocked(); ++frame) {
        world->Tick(FRAME);
    }
    ASSERT_TRUE(slotArea->IsUnlocked());
    EXPECT_TRUE(slot->IsActive());
    EXPECT_THAT(tracker->GetUnlockedCarSlotIndices(), ElementsAre(1));
    EXPECT_EQ(sequence->GeneratedCarCount(1), 0);
    Seconds(sequence->carEntranceDelay - 0.1f);
    EXPECT_EQ(sequence->GeneratedCarCount(1), 0);
    Seconds(0.2f);
    EXPECT_EQ(sequence->GeneratedCarCount(1), 1);
}

// A save made before the later areas were added to the level holds no keys for them.
TEST_F(DefaultStationProgressionTest, ASaveFromBeforeTheLaterAreasLoadsThemHiddenAndLocked) {
    Seed([](engine::PreferenceStore& store) {
        testing_support::SaveBoughtAreas(store, {StationArea::WheelStand, StationArea::FuelStation,
                                                 StationArea::CarSlotOne, StationArea::WheelHelper});
        store.SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, 4);
    });
    Start();
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 2, 2, 2, 0, 0, 0, 0, 0}));
    for (std::size_t i = 0; i < progress->unlockableAreasGO.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* area = progress->unlockableAreasGO[i]->Get<PurchaseArea>();
        EXPECT_EQ(area->IsUnlocked(), i < 4);
        for (const auto& target : area->purchaseTargets) {
            EXPECT_EQ(target->IsActive(), i < 4) << target->Name();
        }
    }
    engine::SceneObject* fence = world->FindObject("Fence");
    engine::SceneObject* gate = world->FindObject("Gate");
    ASSERT_NE(fence, nullptr);
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(fence->IsActive());
    EXPECT_FALSE(gate->IsActive());

    // The next repaired car reveals the mirror stand area and opens the way into the parts room.
    framework::EventController::TriggerEvent(framework::ObservedEventType::CarRepaired,
                                             CarRepairedData({CarJobType::Wheels}));
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 2, 2, 2, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(fence->IsActive());
    EXPECT_TRUE(gate->IsActive());
}

TEST_F(DefaultStationProgressionTest, WithTheMirrorStandBoughtTheNextCarAsksForAMirrorAndGetsOne) {
    Seed([](engine::PreferenceStore& store) {
        testing_support::SaveBoughtAreas(
            store, {StationArea::WheelStand, StationArea::FuelStation, StationArea::CarSlotOne,
                    StationArea::WheelHelper, StationArea::MirrorStand});
        store.SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, 6);
    });
    Start();
    // With slot 1 open its car comes first: it drives in from 1.5 s to 3.65 s, its first job opens 3 s later.
    Seconds(7.2f);
    const CarController* car = CarInSlot(1);
    ASSERT_NE(car, nullptr);
    ASSERT_FALSE(car->availableJobTypes.empty());
    ASSERT_EQ(car->availableJobTypes[0], CarJobType::Mirror);

    WalkTo(SLOT_ONE_MIRROR, 0.6f);
    EXPECT_EQ(player->StackItemCount(StackItemType::OldMirror), 1);
    WalkTo(DUMPSTER, 1);
    WalkTo(MIRROR_SUPPLY, 0.6f);
    EXPECT_GT(player->StackItemCount(StackItemType::NewMirror), 0);
    WalkTo(SLOT_ONE_MIRROR, 0.4f);
    EXPECT_EQ(car->currentCompletedJobCount, 1) << "the mirror job is done and the next one runs";
    EXPECT_EQ(Gold(), 5);
}

// What the progression reads from the level, checked once on the loaded station.
TEST_F(DefaultStationProgressionTest, TheLevelWiresItsPurchaseAreasAndCarsForTheProgression) {
    Start();
    const std::vector<const engine::SceneObject*> chain = {
        tracker->wheelStandArea.Get(),  tracker->fuelTankArea.Get(),    tracker->carSlotOneArea.Get(),
        tracker->wheelHelperArea.Get(), tracker->mirrorStandArea.Get(), tracker->spoilerStandArea.Get(),
        tracker->doorStandArea.Get(),   tracker->carSlotTwoArea.Get(),  tracker->fuelHelperArea.Get()};
    ASSERT_EQ(progress->unlockableAreasGO.size(), chain.size());
    const auto targetsOf = [](const engine::SceneObject* area) {
        std::vector<const engine::SceneObject*> targets;
        for (const auto& target : area->Get<PurchaseArea>()->purchaseTargets) {
            targets.push_back(target.Get());
        }
        return targets;
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::SceneObject* object = progress->unlockableAreasGO[i].Get();
        EXPECT_EQ(object, chain[i]) << "saved in the order of the reveal chain";
        const auto* area = object->Get<PurchaseArea>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->purchaseAreaIndex, static_cast<int>(i)) << "a key of its own";
        EXPECT_THAT(targetsOf(object), Not(testing::IsEmpty()));
    }
    EXPECT_THAT(targetsOf(tracker->wheelStandArea.Get()), testing::Contains(tracker->wheelStand.Get()));
    EXPECT_THAT(targetsOf(tracker->fuelTankArea.Get()), testing::Contains(tracker->fuelSupplyArea.Get()));
    EXPECT_THAT(targetsOf(tracker->mirrorStandArea.Get()), ElementsAre(tracker->mirrorArea.Get()));
    EXPECT_THAT(targetsOf(tracker->spoilerStandArea.Get()), ElementsAre(tracker->spoilerArea.Get()));
    EXPECT_THAT(targetsOf(tracker->doorStandArea.Get()), ElementsAre(tracker->doorArea.Get()));
    for (const auto* view : {tracker->carEntrancePreview.Get(), tracker->wheelSupplyPreview.Get(),
                             tracker->fuelSupplyPreview.Get(), tracker->partsRoomPreview.Get(),
                             tracker->wheelSupplyArea.Get()}) {
        EXPECT_NE(view, nullptr);
    }
    EXPECT_FALSE(tracker->fuelAreaBlockData.disabledObjects.empty());
    EXPECT_FALSE(tracker->fuelAreaBlockData.enabledObjects.empty());

    // Whatever car comes, it can do every job the tracker may ask of it.
    std::vector<const engine::SceneObject*> cars = {sequence->tutorialCar.Get(), sequence->partsCar.Get()};
    for (const auto& drawn : sequence->carTemplateStorage->elements) {
        cars.push_back(drawn.Get());
    }
    for (const engine::SceneObject* carObject : cars) {
        SCOPED_TRACE(carObject->Name());
        const auto* car = carObject->Get<CarController>();
        ASSERT_NE(car, nullptr);
        for (const CarJobType job : {CarJobType::Wheels, CarJobType::Fuel, CarJobType::Door,
                                     CarJobType::Spoiler, CarJobType::Mirror}) {
            EXPECT_NE(car->GetJobObject(job), nullptr) << static_cast<int>(job);
        }
    }
}

}  // namespace
}  // namespace game
