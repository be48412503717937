/*
 * Builds a small level for the progression tests and lets them play it by hand. The calls go Save,
 * Build, Start: Build leaves the progression object inactive and Start switches it on, so a seeded
 * save and any extra wiring are in place before the controllers wake. After that RepairCar works
 * through the event system and Buy through a purchase area, and results are read from the progress
 * controller's statuses and from the arrow and camera fakes, which only record calls. The
 * StationArea value is the shared index of the area array, the purchase targets and the
 * controller's list.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"
#include "game/areas/PurchaseArea.h"
#include "game/cars/CarRepairedData.h"
#include "game/cars/CarSequenceController.h"
#include "game/flow/LevelEventTracker.h"
#include "game/flow/LevelProgressController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/ICameraPreview.h"
#include "game/services/IPointingArrow.h"
#include "tests/support/StationSave.h"
#include "tests/support/TestWorld.h"

namespace game::test_support {

// The guiding arrow, noting where it is pointed.
class FakeArrow : public engine::Component, public IPointingArrow {
public:
    // Holds the last value passed to ToggleSelf, so it tells the current state and not how often
    // it changed.
    bool shown = false;
    // Names in call order, repeats included. Tests clear the list before a step so that it holds
    // that step's calls alone.
    std::vector<std::string> targets;

    void ToggleSelf(bool value) override { shown = value; }
    void SetTarget(engine::SceneNode* target) override {
        // A null target is recorded as "none" instead of being dropped, so clearing the arrow
        // still shows up as an entry.
        targets.push_back(target != nullptr ? target->Object().Name() : "none");
    }
};

// The camera rig, noting each preview as "viewpoint returnDelay/transition/startDelay".
class FakeCameraPreview : public engine::Component, public ICameraPreview {
public:
    struct Preview {
        std::string viewpoint;
        float returnDelay;
        float transitionDuration;
        float startDelay;
    };
    std::vector<Preview> previews;

    void PreviewPosition(engine::SceneNode& target, float returnDelay, float transitionDuration,
                         float startDelay) override {
        // The braces fill Preview by position and the three floats share a type, so reordering the
        // fields would swap the delays without a compile error.
        previews.push_back({target.Object().Name(), returnDelay, transitionDuration, startDelay});
    }
    std::vector<std::string> Viewpoints() const {
        std::vector<std::string> names;
        for (const Preview& preview : previews) {
            names.push_back(preview.viewpoint);
        }
        return names;
    }
};

// The level's progression object with its nine purchase areas in the order of the reveal chain
// (which is also their save order), the viewpoints, the arrow and the camera, built from the save
// in the world's store when Start is called.
class ProgressionFixture : public testing_support::TestWorld {
public:
    using Area = testing_support::StationArea;
    using enum testing_support::StationArea;
    static constexpr std::size_t AREA_COUNT = testing_support::STATION_AREA_COUNT;
    using StatusList = std::array<int, AREA_COUNT>;

protected:
    // Slot i holds the area whose StationArea value is i. The slots and the pointers below are
    // null until Build has run.
    std::array<PurchaseArea*, AREA_COUNT> areas{};
    engine::SceneObject* progression = nullptr;
    LevelProgressController* progress = nullptr;
    LevelEventTracker* tracker = nullptr;
    CarSequenceController* sequence = nullptr;
    FakeArrow* arrow = nullptr;
    FakeCameraPreview* camera = nullptr;
    // Objects that a purchase switches on, as opposed to the places where it is made: mirrorArea
    // is the target of the purchase area AreaObject(MirrorStand).
    engine::SceneObject* wheelStand = nullptr;
    engine::SceneObject* fuelSupply = nullptr;
    engine::SceneObject* mirrorArea = nullptr;
    engine::SceneObject* spoilerArea = nullptr;
    engine::SceneObject* doorArea = nullptr;

    // Writes what a save holds: area statuses (0 hidden, 1 shown, 2 bought) and job counters.
    void Save(std::initializer_list<std::pair<Area, int>> statuses, int wheelJobs = 0, int fuelJobs = 0,
              int mirrorJobs = 0, int spoilerJobs = 0, int doorJobs = 0) {
        // An area left out of the list gets no entry written, so it keeps whatever the store
        // already says about it.
        for (const auto& [area, status] : statuses) {
            testing_support::SaveAreaStatus(world.Preferences(), area, status);
        }
        // The five counters are written on each call. One that is not passed is stored as 0, so a
        // second Save resets counters set by the first.
        world.Preferences().SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, wheelJobs);
        world.Preferences().SetInt(LevelProgressController::FUEL_JOB_COUNT_PREFS_KEY, fuelJobs);
        world.Preferences().SetInt(LevelProgressController::MIRROR_JOB_COUNT_PREFS_KEY, mirrorJobs);
        world.Preferences().SetInt(LevelProgressController::SPOILER_JOB_COUNT_PREFS_KEY, spoilerJobs);
        world.Preferences().SetInt(LevelProgressController::DOOR_JOB_COUNT_PREFS_KEY, doorJobs);
    }

    // Builds the scene; the progression object comes after the areas, as in the default level.
    void Build() {
        arrow = &Object("Arrow").Add<FakeArrow>();
        camera = &Object("CameraRig").Add<FakeCameraPreview>();
        wheelStand = &Target("WheelStand");
        fuelSupply = &Target("FuelSupplyArea");
        mirrorArea = &Target("MirrorArea");
        spoilerArea = &Target("SpoilerArea");
        doorArea = &Target("DoorArea");
        // Entry i is the target of area i, so this list has to keep the StationArea order. A swap
        // would make buying one area switch on the object of another.
        const std::array<engine::SceneObject*, AREA_COUNT> targets = {wheelStand,
                                                                      &Target("FuelTank"),
                                                                      &Target("CarSlotOne"),
                                                                      &Target("WheelHelper"),
                                                                      mirrorArea,
                                                                      spoilerArea,
                                                                      doorArea,
                                                                      &Target("CarSlotTwo"),
                                                                      &Target("FuelHelper")};
        for (std::size_t i = 0; i < AREA_COUNT; ++i) {
            engine::SceneObject& object = Object(testing_support::STATION_AREA_NAMES[i]);
            // The object is off while its component is added and filled, so it becomes active only
            // with its index, price and targets set.
            object.SetActive(false);
            PurchaseArea& area = object.Add<PurchaseArea>();
            area.purchaseAreaIndex = static_cast<int>(i);
            area.areaPrice = 10;
            // Tests check a bought object right after Buy, with no frame in between, so the switch
            // must not wait for a tween.
            area.useTweenForPurchasedObjects = false;
            area.purchaseTargets.emplace_back(targets[i]);
            // The one area with two targets: buying it switches on both the fuel tank from the
            // list and the fuel supply.
            if (i == testing_support::Index(FuelStation)) {
                area.purchaseTargets.emplace_back(fuelSupply);
            }
            object.SetActive(true);
            areas[i] = &area;
        }
        progression = &Object("Progression");
        // Stays off until Start, which leaves tests room to add targets or block data after Build.
        progression->SetActive(false);
        progress = &progression->Add<LevelProgressController>();
        for (PurchaseArea* area : areas) {
            // Appended in StationArea order, which the tests rely on when they form a status key
            // from Index(area).
            progress->unlockableAreasGO.emplace_back(&area->Object());
        }
        tracker = &progression->Add<LevelEventTracker>();
        sequence = &progression->Add<CarSequenceController>();
        // Has to follow the area loop, because it reads the areas array.
        WireTracker();
    }

    void Start() {
        // Activation alone is not enough for the tests: the frame after it lets the controllers do
        // their first-frame work, such as blocking the fuel area.
        progression->SetActive(true);
        Frames(1);
    }

    int Status(Area area) const { return progress->GetAreaStatus(AreaObject(area)); }
    PurchaseArea& AreaOf(Area area) const { return *areas[testing_support::Index(area)]; }
    engine::SceneObject& AreaObject(Area area) const { return AreaOf(area).Object(); }
    StatusList AreaStatuses() const {
        StatusList statuses{};
        // The cast needs the StationArea values to run from 0 to AREA_COUNT - 1 without gaps.
        for (std::size_t i = 0; i < AREA_COUNT; ++i) {
            statuses[i] = Status(static_cast<Area>(i));
        }
        return statuses;
    }

    // Buys an area as a completed purchase does: targets on, AreaUnlocked, area off.
    void Buy(Area area) {
        if (buyer == nullptr) {
            // Leaving the area needs someone who left; this one never runs.
            engine::SceneObject& object = Object("Buyer");
            object.SetActive(false);
            buyer = &object.Add<PlayerStackController>();
        }
        PurchaseArea& purchase = AreaOf(area);
        // Marks the area as paid in full, 10 of 10, without taking any gold; the buyer's leaving
        // on the next line then completes the purchase.
        purchase.purchaseProgress = purchase.areaPrice;
        purchase.StopInteraction(*buyer);
    }

    // One call is one car, however many jobs it carries: {Door, Wheels} is a single event that
    // adds one job to each of two counters.
    void RepairCar(std::vector<CarJobType> jobs = {CarJobType::Wheels}) {
        framework::EventController::TriggerEvent(framework::ObservedEventType::CarRepaired,
                                                 CarRepairedData(std::move(jobs)));
    }

private:
    PlayerStackController* buyer = nullptr;

    engine::SceneObject& Target(const char* name) {
        engine::SceneObject& object = Object(name);
        // Starts switched off, so a test can tell that a purchase turned it on.
        object.SetActive(false);
        return object;
    }

    void WireTracker() {
        tracker->wheelStandArea = &AreaObject(WheelStand);
        tracker->fuelTankArea = &AreaObject(FuelStation);
        tracker->carSlotOneArea = &AreaObject(CarSlotOne);
        tracker->wheelHelperArea = &AreaObject(WheelHelper);
        tracker->mirrorStandArea = &AreaObject(MirrorStand);
        tracker->spoilerStandArea = &AreaObject(SpoilerStand);
        tracker->doorStandArea = &AreaObject(DoorStand);
        tracker->carSlotTwoArea = &AreaObject(CarSlotTwo);
        tracker->fuelHelperArea = &AreaObject(FuelHelper);
        tracker->wheelStand = wheelStand;
        tracker->fuelSupplyArea = fuelSupply;
        // Made with Object and not Target, so it is not switched off: no purchase activates it, it
        // only serves as a place to point at.
        tracker->wheelSupplyArea = &Object("WheelSupplyArea");
        tracker->mirrorArea = mirrorArea;
        tracker->spoilerArea = spoilerArea;
        tracker->doorArea = doorArea;
        // The camera fake records viewpoints by object name, so tests match these strings exactly.
        tracker->carEntrancePreview = &Object("CarEntranceView");
        tracker->wheelSupplyPreview = &Object("WheelSupplyView");
        tracker->fuelSupplyPreview = &Object("FuelSupplyView");
        tracker->partsRoomPreview = &Object("PartsRoomView");
    }
};

}  // namespace game::test_support
