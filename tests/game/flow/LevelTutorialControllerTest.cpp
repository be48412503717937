/*
 * Drives the tutorial by reporting item counts from the player's stack and checks where the arrow
 * is sent, which popups open and when the camera previews the wheel supply. Build writes the job
 * counts, creates the player and all targets, activates the progression object and starts it;
 * Carry then plays a series of counts. The saved counts decide which parts run: without a wheel
 * job the first car is guided from its old wheels to the dumpster, the supply and back, and after
 * it, with the tank in the scene, the fuel part leads to the tank and the hose.
 */
#include "game/flow/LevelTutorialController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/game/flow/ProgressionFixture.h"
#include "tests/game/player/CharacterFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A wheel place of the first car, noting what the tutorial asks of its popup.
class FakeArrowTarget : public engine::Component, public IPointingArrowTarget {
public:
    // Two separate requests: autoEnabled asks for the popup when the place starts, popupShown is
    // the direct order given in a later step.
    bool autoEnabled = false;
    bool popupShown = false;

    void ToggleArrowPopup(bool value) override { popupShown = value; }
    void ToggleAutoEnabled(bool value) override { autoEnabled = value; }
};

// The player, the progression object with the tutorial, the arrow targets, a fuel tank and a
// wheel stand, from the save in the world's store.
class LevelTutorialTest : public test_support::CharacterFixture {
protected:
    test_support::Player player;
    test_support::FakeArrow* arrow = nullptr;
    test_support::FakeCameraPreview* camera = nullptr;
    LevelTutorialController* tutorial = nullptr;
    FuelTank* tank = nullptr;
    engine::SceneObject* wheelStand = nullptr;
    std::vector<FakeArrowTarget*> removePlaces;
    std::vector<FakeArrowTarget*> installPlaces;
    // The player has listeners of its own on this event; the baseline lets a test tell whether the
    // tutorial added one.
    std::size_t hoseListenersOfThePlayer = 0;

    void Build(int wheelJobs = 0, int fuelJobs = 0, bool fuelStationBought = false) {
        // The counts have to be stored before the progression object is activated, because the
        // level progress loads them then.
        world.Preferences().SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, wheelJobs);
        world.Preferences().SetInt(LevelProgressController::FUEL_JOB_COUNT_PREFS_KEY, fuelJobs);
        player = MakePlayer();
        // Taken after the player exists and before the tutorial does.
        hoseListenersOfThePlayer = player.hose->OnHoseGrabbed.Count();
        arrow = &Object("Arrow").Add<test_support::FakeArrow>();
        camera = &Object("CameraRig").Add<test_support::FakeCameraPreview>();
        engine::SceneObject& tankObject = Object("FuelTank");
        tankObject.SetActive(false);
        tank = &tankObject.Add<FuelTank>();
        // An active tank is what makes the fuel station count as bought in these tests.
        tankObject.SetActive(fuelStationBought);
        wheelStand = &Object("WheelStand");
        wheelStand->SetActive(false);

        engine::SceneObject& progression = Object("Progression");
        // Inactive until every reference below is set, so that the tutorial does not wake up with
        // empty targets.
        progression.SetActive(false);
        progression.Add<LevelProgressController>();
        auto& tracker = progression.Add<LevelEventTracker>();
        tracker.wheelSupplyPreview = &Object("WheelSupplyView");
        tutorial = &progression.Add<LevelTutorialController>();
        for (int i = 0; i < 4; ++i) {
            removePlaces.push_back(&Object("RemoveWheel" + std::to_string(i)).Add<FakeArrowTarget>());
            installPlaces.push_back(&Object("InstallWheel" + std::to_string(i)).Add<FakeArrowTarget>());
            tutorial->removeWheelAreas.emplace_back(removePlaces.back());
            tutorial->installWheelAreas.emplace_back(installPlaces.back());
        }
        tutorial->wheelStand = wheelStand;
        tutorial->fuelTank = tank;
        // The arrow fake records target names, so these names are what the expected lists in the
        // tests contain.
        for (const char* name : {"Dumpster", "WheelSupply", "Car", "WheelStandSpot", "Tank", "Hose"}) {
            Object(name);
        }
        tutorial->dumpsterArrowTarget = world.FindObject("Dumpster");
        tutorial->wheelSupplyArrowTarget = world.FindObject("WheelSupply");
        tutorial->carArrowTarget = world.FindObject("Car");
        tutorial->wheelStandTarget = world.FindObject("WheelStandSpot");
        tutorial->fuelTankTarget = world.FindObject("Tank");
        tutorial->fuelTankHoseTarget = world.FindObject("Hose");
        progression.SetActive(true);
        Start();
    }

    // The player's stack reporting a new item count, as it does at every change.
    void Carry(std::initializer_list<int> counts) {
        // Each value is a total, not a change. Only the event is raised; nothing is put on the
        // stack itself.
        for (const int count : counts) {
            player.stack->OnStackItemCountChanged.Invoke(count, 6);
        }
    }
};

TEST_F(LevelTutorialTest, OnCreationTheFirstCarsRemovalPlacesShowTheirPopupsAsTheyStart) {
    Build();
    for (const FakeArrowTarget* place : removePlaces) {
        EXPECT_TRUE(place->autoEnabled);
    }
    for (const FakeArrowTarget* place : installPlaces) {
        EXPECT_FALSE(place->autoEnabled);
    }
    // Build never assigns these two, so the tutorial has to find the player's controllers by
    // itself.
    EXPECT_EQ(tutorial->playerStackController.Get(), player.stack);
    EXPECT_EQ(tutorial->playerHoseController.Get(), player.hose);
}

TEST_F(LevelTutorialTest, TheFirstCarGoesFromTheOldWheelsToTheDumpsterTheSupplyAndBack) {
    Build();
    // One old wheel for each of the four removal places has to be carried; up to three the arrow
    // stays unset.
    Carry({0, 1, 2, 3});
    EXPECT_THAT(arrow->targets, IsEmpty());
    Carry({4});
    EXPECT_THAT(arrow->targets, ElementsAre("Dumpster"));
    EXPECT_TRUE(arrow->shown);
    // A partly emptied stack, 2, changes nothing. At 0 the old wheels are gone, and the arrow and
    // the camera turn to the supply.
    Carry({2, 0});
    EXPECT_THAT(arrow->targets, ElementsAre("Dumpster", "WheelSupply"));
    EXPECT_THAT(camera->Viewpoints(), ElementsAre("WheelSupplyView"));
    EXPECT_FLOAT_EQ(camera->previews[0].startDelay, 0.5f);
    // Dropping the new wheels again before the car step runs the supply guidance again.
    Carry({3, 0});
    EXPECT_THAT(arrow->targets, ElementsAre("Dumpster", "WheelSupply", "WheelSupply"));
    EXPECT_EQ(camera->previews.size(), 2u);
    Carry({4});
    EXPECT_THAT(arrow->targets, ElementsAre("Dumpster", "WheelSupply", "WheelSupply", "Car"));
    for (const FakeArrowTarget* place : installPlaces) {
        EXPECT_TRUE(place->popupShown);
    }
    // The part is over after the car step: further full and empty loads add no target, although
    // the carried count is still tracked.
    Carry({0, 4, 0});
    EXPECT_EQ(arrow->targets.size(), 4u);
    EXPECT_EQ(tutorial->playerItemCount, 0);
}

// The stand is noticed when the count changes, and only with something carried: the change to 0
// right after it appears does nothing, the next 1 sends the arrow, and 2 does not repeat it.
TEST_F(LevelTutorialTest, TheWheelStandIsPointedAtOnceAfterItIsBought) {
    Build();
    Carry({1});
    EXPECT_THAT(arrow->targets, IsEmpty());
    wheelStand->SetActive(true);
    Carry({0});
    EXPECT_THAT(arrow->targets, IsEmpty());
    Carry({1, 2});
    EXPECT_THAT(arrow->targets, ElementsAre("WheelStandSpot"));
}

TEST_F(LevelTutorialTest, WithoutTheFuelStationCarryingNeverStartsTheFuelPart) {
    // One finished wheel job skips the first car, leaving the inactive tank as the reason why
    // nothing starts.
    Build(1);
    Carry({1, 2, 0});
    EXPECT_THAT(arrow->targets, IsEmpty());
    EXPECT_FALSE(tutorial->grabbedFuel);
}

TEST_F(LevelTutorialTest, TheFuelPartGoesToTheTankAndOnceItHoldsFuelToTheHose) {
    Build(1, 0, true);
    Carry({1});
    EXPECT_THAT(arrow->targets, ElementsAre("Tank"));
    tank->FillTank();
    // The fill is only read when the carried count changes.
    EXPECT_EQ(arrow->targets.size(), 1u);
    // Even a change to 0 is enough to read the fill and move on to the hose. The tank target is
    // not repeated, since that takes a count above zero.
    Carry({0});
    EXPECT_THAT(arrow->targets, ElementsAre("Tank", "Hose"));
    // Both steps are done, so more changes add nothing.
    Carry({1, 0});
    // Taking the hose is heard and moves nothing.
    EXPECT_EQ(player.hose->OnHoseGrabbed.Count(), hoseListenersOfThePlayer + 1);
    player.hose->OnHoseGrabbed.Invoke();
    EXPECT_EQ(arrow->targets.size(), 2u);
}

// One count change runs both steps in order: the tank first, then the hose, because the fill is
// already known.
TEST_F(LevelTutorialTest, ATankFilledBeforeTheFirstPickupSendsTheArrowOnToTheHoseAtOnce) {
    Build(1, 0, true);
    tank->FillTank();
    Carry({1});
    EXPECT_THAT(arrow->targets, ElementsAre("Tank", "Hose"));
}

// The tank announces its saved fill on its own first frame, before the tutorial listens; the
// tutorial learns the fill from the tank's next report and reads it at the next count change.
TEST_F(LevelTutorialTest, ASavedFillAnnouncedBeforeTheTutorialListensIsNotSeen) {
    world.Preferences().SetFloat("FuelTankFill_0", 2);
    Build(1, 0, true);
    Carry({1, 2});
    // As long as the tank seems empty, each change with something carried points at it again.
    EXPECT_THAT(arrow->targets, ElementsAre("Tank", "Tank"));
    tank->FillTank();
    EXPECT_EQ(arrow->targets.size(), 2u);
    // The fill is known now, so this change adds the tank once more and then the hose, giving four
    // targets in all.
    Carry({1});
    EXPECT_THAT(arrow->targets, ElementsAre("Tank", "Tank", "Tank", "Hose"));
}

// With one job of each kind saved, neither the counts nor the active wheel stand draw an arrow,
// and the tutorial does not listen to the hose.
TEST_F(LevelTutorialTest, ARunAfterTheFirstRepairAndFuelJobSkipsBothParts) {
    Build(1, 1, true);
    wheelStand->SetActive(true);
    Carry({4, 0, 4, 1});
    EXPECT_THAT(arrow->targets, IsEmpty());
    EXPECT_THAT(camera->previews, IsEmpty());
    EXPECT_EQ(player.hose->OnHoseGrabbed.Count(), hoseListenersOfThePlayer);
}

// The flags are not saved: a run that starts in the middle of the first car starts over.
TEST_F(LevelTutorialTest, ARestartInTheMiddleStartsThePartFromItsBeginning) {
    Build();
    Carry({4});
    // The flag is set when the fourth wheel is picked up and the arrow turns to the dumpster,
    // before anything has been put down.
    ASSERT_TRUE(tutorial->dumpedFirstWheels);
    // A second progression object in the same world plays the restarted run. No wheel job has been
    // saved, so it begins with the first car again.
    engine::SceneObject& again = Object("Progression again");
    again.SetActive(false);
    again.Add<LevelProgressController>();
    again.Add<LevelEventTracker>();
    LevelTutorialController& restarted = again.Add<LevelTutorialController>();
    // The calls below reach no further than the dumpster step, so the other targets can stay
    // empty.
    restarted.dumpsterArrowTarget = world.FindObject("Dumpster");
    again.SetActive(true);
    Frames(1);
    EXPECT_FALSE(restarted.dumpedFirstWheels);
    // Called directly because Carry would also reach the first tutorial through the shared stack.
    // An empty stack must not pass for wheels already dumped.
    restarted.ManageFirstTutorial(0);
    EXPECT_FALSE(restarted.pickedUpFirstWheels);
    restarted.ManageFirstTutorial(4);
    EXPECT_TRUE(restarted.dumpedFirstWheels);
}

}  // namespace
}  // namespace game
