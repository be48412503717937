#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/game/flow/ProgressionFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Chain = test_support::ProgressionFixture;
using Statuses = Chain::StatusList;

TEST_F(Chain, AFreshGameStartsWithEveryAreaHiddenAndTheFuelAreaBlocked) {
    Build();
    engine::SceneObject& block = Object("Block");
    engine::SceneObject& opening = Object("Opening");
    tracker->fuelAreaBlockData.disabledObjects.emplace_back(&block);
    tracker->fuelAreaBlockData.enabledObjects.emplace_back(&opening);
    Start();
    EXPECT_EQ(AreaStatuses(), Statuses{});
    // On the first frame, while the mirror stand area is hidden.
    EXPECT_TRUE(block.IsActive());
    EXPECT_FALSE(opening.IsActive());
    EXPECT_THAT(arrow->targets, IsEmpty());
    EXPECT_THAT(camera->previews, IsEmpty());
}

// From a fresh game to the last area: each repaired car reveals one link past what was bought,
// the arrow points at what was revealed, and the parts room is shown for the three part stands.
TEST_F(Chain, EachRepairedCarRevealsOneLinkPastTheBoughtAreas) {
    Build();
    engine::SceneObject& block = Object("Block");
    tracker->fuelAreaBlockData.disabledObjects.emplace_back(&block);
    Start();

    const std::vector<Area> links = {WheelStand,  FuelStation,  CarSlotOne, WheelHelper,
                                     MirrorStand, SpoilerStand, DoorStand};
    for (const Area link : links) {
        SCOPED_TRACE(testing_support::NameOf(link));
        arrow->targets.clear();
        camera->previews.clear();
        RepairCar();
        EXPECT_EQ(Status(link), 1);
        EXPECT_THAT(arrow->targets, ElementsAre(testing_support::NameOf(link)));
        EXPECT_TRUE(arrow->shown);
        if (link == MirrorStand || link == SpoilerStand || link == DoorStand) {
            ASSERT_EQ(camera->previews.size(), 1u);
            EXPECT_EQ(camera->previews[0].viewpoint, "PartsRoomView");
            EXPECT_FLOAT_EQ(camera->previews[0].startDelay, 0.5f);
        } else {
            EXPECT_THAT(camera->previews, IsEmpty());
        }
        // A second car before the purchase reveals nothing new.
        arrow->targets.clear();
        RepairCar();
        EXPECT_THAT(arrow->targets, IsEmpty());
        Buy(link);
        EXPECT_EQ(Status(link), 2);
    }
    EXPECT_FALSE(block.IsActive());

    arrow->targets.clear();
    RepairCar();
    EXPECT_THAT(arrow->targets, ElementsAre("CarSlotTwoArea", "FuelHelperArea"));
    EXPECT_EQ(Status(CarSlotTwo), 1);
    EXPECT_EQ(Status(FuelHelper), 1);
    Buy(CarSlotTwo);
    Buy(FuelHelper);
    arrow->targets.clear();
    RepairCar();
    EXPECT_THAT(arrow->targets, IsEmpty());
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 2, 2, 2, 2, 2, 2, 2, 2}));
    // Nine cars of one wheel job each, and every status, are saved.
    EXPECT_EQ(world.Preferences().Int(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY), 16);
    EXPECT_EQ(
        world.Preferences().Int(LevelProgressController::AreaStatusKey(testing_support::Index(FuelHelper))),
        2);
}

TEST_F(Chain, ARepairedCarCountsItsJobsAndSavesTheRevealedArea) {
    Build();
    Start();
    RepairCar({CarJobType::Door, CarJobType::Wheels});
    EXPECT_EQ(progress->CompletedDoorJobs(), 1);
    EXPECT_EQ(progress->CarsRepaired(), 2);
    EXPECT_EQ(
        world.Preferences().Int(LevelProgressController::AreaStatusKey(testing_support::Index(WheelStand))),
        1);
    EXPECT_EQ(world.Preferences().Int(LevelProgressController::DOOR_JOB_COUNT_PREFS_KEY), 1);
}

TEST_F(Chain, WithTheWheelStandBoughtTheNextCarRevealsTheFuelStationOnly) {
    Save({{WheelStand, 2}}, 1);
    Build();
    Start();
    RepairCar();
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(arrow->targets, ElementsAre("FuelStationArea"));
}

TEST_F(Chain, BuyingTheWheelStandPointsAtTheWheelSupplyAndTheFuelStationPreviewsTheFuelSupply) {
    Build();
    Start();
    RepairCar();
    arrow->targets.clear();
    Buy(WheelStand);
    EXPECT_THAT(arrow->targets, ElementsAre("WheelSupplyArea"));
    EXPECT_THAT(camera->previews, IsEmpty());
    // Bought, saved and hidden again, its stand on.
    EXPECT_EQ(
        world.Preferences().Int(LevelProgressController::AreaStatusKey(testing_support::Index(WheelStand))),
        2);
    EXPECT_TRUE(wheelStand->IsActive());

    RepairCar();
    arrow->targets.clear();
    Buy(FuelStation);
    EXPECT_THAT(arrow->targets, ElementsAre("FuelSupplyArea"));
    ASSERT_EQ(camera->previews.size(), 1u);
    EXPECT_EQ(camera->previews[0].viewpoint, "FuelSupplyView");
    EXPECT_FLOAT_EQ(camera->previews[0].returnDelay, 0.9f);
    EXPECT_FLOAT_EQ(camera->previews[0].transitionDuration, 1.25f);
    EXPECT_FLOAT_EQ(camera->previews[0].startDelay, 0.5f);
}

TEST_F(Chain, EveryBoughtPartAreaOrdersOnePartsCar) {
    Build();
    AreaOf(MirrorStand).purchaseTargets.emplace_back(spoilerArea);
    Start();
    AreaObject(MirrorStand).SetActive(true);
    Buy(MirrorStand);
    EXPECT_EQ(sequence->partsCarRemainingAmount, 2);
    AreaObject(DoorStand).SetActive(true);
    Buy(DoorStand);
    EXPECT_EQ(sequence->partsCarRemainingAmount, 3);
    AreaObject(FuelHelper).SetActive(true);
    Buy(FuelHelper);
    EXPECT_EQ(sequence->partsCarRemainingAmount, 3);
}

// Without a previous area only the area's own status counts: a hidden one is revealed and pointed
// at, a shown or bought one is left alone, and a passed action never runs.
TEST_F(Chain, WithoutAPreviousAreaOnlyAHiddenAreaIsRevealedAndNoActionRuns) {
    Save({{FuelStation, 1}, {CarSlotOne, 2}});
    Build();
    Start();
    int actionRuns = 0;
    const auto action = [&actionRuns] { ++actionRuns; };
    for (const Area area : {FuelStation, CarSlotOne}) {
        SCOPED_TRACE(testing_support::NameOf(area));
        engine::SceneObject& object = AreaObject(area);
        const bool wasActive = object.IsActive();
        tracker->UnlockArea(&object, nullptr, action);
        EXPECT_EQ(object.IsActive(), wasActive);
    }
    EXPECT_THAT(arrow->targets, IsEmpty());
    EXPECT_FALSE(arrow->shown);

    tracker->UnlockArea(&AreaObject(WheelHelper), nullptr, action);
    EXPECT_TRUE(AreaObject(WheelHelper).IsActive());
    EXPECT_EQ(Status(WheelHelper), 1);
    EXPECT_THAT(arrow->targets, ElementsAre("WheelHelperArea"));
    EXPECT_TRUE(arrow->shown);
    EXPECT_EQ(actionRuns, 0);
    EXPECT_EQ(AreaStatuses(), (Statuses{0, 1, 2, 1, 0, 0, 0, 0, 0}));
}

// A restart goes on from the saved statuses: no preview and no arrow move until something new
// is revealed or bought.
TEST_F(Chain, ARestartReplaysNoPreviewAndNoArrowMove) {
    Save({{WheelStand, 2}, {FuelStation, 2}, {CarSlotOne, 2}, {WheelHelper, 2}, {MirrorStand, 1}}, 5, 2);
    Build();
    engine::SceneObject& block = Object("Block");
    tracker->fuelAreaBlockData.disabledObjects.emplace_back(&block);
    Start();
    Frames(10);
    EXPECT_THAT(arrow->targets, IsEmpty());
    EXPECT_THAT(camera->previews, IsEmpty());
    EXPECT_FALSE(arrow->shown);
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 2, 2, 2, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(block.IsActive());

    RepairCar();
    EXPECT_THAT(arrow->targets, IsEmpty());
    Buy(MirrorStand);
    RepairCar();
    EXPECT_THAT(arrow->targets, ElementsAre("SpoilerStandArea"));
}

// Areas are only ever appended to the level's list, so a save made before an area existed keeps
// its place: the new area reads hidden, and the chain reveals it in its turn.
TEST_F(Chain, ASaveMadeBeforeAnAreaWasAppendedLoadsIntoTheGrownLevel) {
    Save({{WheelStand, 2},
          {FuelStation, 2},
          {CarSlotOne, 2},
          {WheelHelper, 2},
          {MirrorStand, 2},
          {SpoilerStand, 2},
          {DoorStand, 2},
          {CarSlotTwo, 2}},
         12, 3, 1, 1, 1);
    Build();
    Start();
    EXPECT_EQ(AreaStatuses(), (Statuses{2, 2, 2, 2, 2, 2, 2, 2, 0}));
    RepairCar();
    EXPECT_EQ(Status(FuelHelper), 1);
    EXPECT_THAT(arrow->targets, ElementsAre("FuelHelperArea"));
}

}  // namespace
}  // namespace game
