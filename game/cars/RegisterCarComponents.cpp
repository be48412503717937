/*
 * Describes the car types to the type registry, so that level data can name their enum values,
 * fields and methods. Enums and plain records come ahead of the components whose fields hold them,
 * and a shared base comes ahead of the types that inherit its field. The strings are the contract
 * with the data: renaming a C++ member leaves them as they are, while changing a string breaks
 * data that uses the old one. State that the components work out while running is left
 * unregistered.
 */
#include "game/cars/RegisterCarComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "game/cars/CarChangeJobController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarJobControllerBase.h"
#include "game/cars/CarJobImageType.h"
#include "game/cars/CarJobReward.h"
#include "game/cars/CarJobType.h"
#include "game/cars/CarRefuelJobController.h"
#include "game/cars/CarSequenceController.h"
#include "game/cars/CarTrackBackgroundController.h"
#include "game/cars/CarTrajectory.h"
#include "game/cars/ChangedCarPart.h"
#include "game/cars/DriverController.h"
#include "game/cars/TrackTrajectory.h"
#include "game/cars/WheelRotationController.h"

namespace game {

namespace {

// For counts, delays and durations, where a value below zero has no meaning; zero itself is
// allowed.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

}  // namespace

void RegisterCarComponents(engine::types::TypeRegistry& registry) {
    // These five names match the five counters of CarServiceTally, which uses the enum value as
    // its index. A sixth job type needs a name here and a larger JOB_TYPE_COUNT there, or its
    // completed jobs go uncounted.
    registry.Enum<CarJobType>("CarJobType", {{"Wheels", CarJobType::Wheels},
                                             {"Fuel", CarJobType::Fuel},
                                             {"Door", CarJobType::Door},
                                             {"Spoiler", CarJobType::Spoiler},
                                             {"Mirror", CarJobType::Mirror}});
    // A record and not a component: its one field reaches level data through the job controllers
    // that inherit it below.
    registry.Record<CarJobControllerBase>("CarJobControllerBase")
        .Field("targetCompletedActivityCount", &CarJobControllerBase::targetCompletedActivityCount,
               NON_NEGATIVE);
    // Parts that are swapped have an old and a new picture, to suit the separate remove and
    // install pictures of a change job; fuel has just one.
    registry.Enum<CarJobImageType>("CarJobImageType", {{"WheelOld", CarJobImageType::WheelOld},
                                                       {"WheelNew", CarJobImageType::WheelNew},
                                                       {"Fuel", CarJobImageType::Fuel},
                                                       {"DoorOld", CarJobImageType::DoorOld},
                                                       {"DoorNew", CarJobImageType::DoorNew},
                                                       {"MirrorOld", CarJobImageType::MirrorOld},
                                                       {"MirrorNew", CarJobImageType::MirrorNew},
                                                       {"SpoilerOld", CarJobImageType::SpoilerOld},
                                                       {"SpoilerNew", CarJobImageType::SpoilerNew}});
    registry.Record<ChangedCarPart>("ChangedCarPart")
        .Field("originalPart", &ChangedCarPart::originalPart)
        .Field("damagedPart", &ChangedCarPart::damagedPart);
    // One component type serves every kind of part swap: the areas, parts and two pictures set in
    // the data make the difference between, say, a door job and a mirror job.
    registry.Component<CarChangeJobController>("CarChangeJobController")
        .Inherits<CarJobControllerBase>()
        .Field("removePartAreas", &CarChangeJobController::removePartAreas)
        .Field("installWheelAreas", &CarChangeJobController::installWheelAreas)
        .Field("changedParts", &CarChangeJobController::changedParts)
        .Field("removeJobPictureType", &CarChangeJobController::removeJobPictureType)
        .Field("installJobPictureType", &CarChangeJobController::installJobPictureType);
    registry.Component<CarRefuelJobController>("CarRefuelJobController")
        .Inherits<CarJobControllerBase>()
        .Field("refuelArea", &CarRefuelJobController::refuelArea);
    registry.Component<CarJobReward>("CarJobReward")
        .Field("tempReward", &CarJobReward::tempReward)
        .Field("OnRewardPaid", &CarJobReward::OnRewardPaid);
    // One job field for each CarJobType name above; a new job type needs its own field here as
    // well.
    registry.Component<CarController>("CarController")
        .Field("wheelJob", &CarController::wheelJob)
        .Field("refuelJob", &CarController::refuelJob)
        .Field("doorJob", &CarController::doorJob)
        .Field("spoilerJob", &CarController::spoilerJob)
        .Field("mirrorJob", &CarController::mirrorJob)
        .Field("driverDoorPivot", &CarController::driverDoorPivot)
        .Field("driverController", &CarController::driverController);
    // The animator, the agent and the wait position are not set from data; the wait position
    // arrives with WakeUp.
    registry.Component<DriverController>("DriverController")
        .Field("driverExitPoint", &DriverController::driverExitPoint)
        .Field("enterCarOffset", &DriverController::enterCarOffset);
    // The order of the waypoints is the order of driving, and unset entries are left out of the
    // path.
    registry.Record<CarTrajectory>("CarTrajectory")
        .Field("trajectoryWaypoints", &CarTrajectory::trajectoryWaypoints);
    // The entrance and exit lists are indexed by slot, so their order in the data matters. The
    // rotation carries no range because angles may be negative. The count of owed parts cars is
    // not a field here: data raises it by calling RegisterPartsCar, one car per call.
    registry.Component<CarSequenceController>("CarSequenceController")
        .Field("carPathOrigin", &CarSequenceController::carPathOrigin)
        .Field("initialTrajectory", &CarSequenceController::initialTrajectory)
        .Field("carEntranceTrajectories", &CarSequenceController::carEntranceTrajectories)
        .Field("carFinishTrajectories", &CarSequenceController::carFinishTrajectories)
        .Field("carEntranceDelay", &CarSequenceController::carEntranceDelay, NON_NEGATIVE)
        .Field("carEntranceTransitionDuration", &CarSequenceController::carEntranceTransitionDuration,
               NON_NEGATIVE)
        .Field("carExitTransitionDuration", &CarSequenceController::carExitTransitionDuration, NON_NEGATIVE)
        .Field("generatedCarTargetRotation", &CarSequenceController::generatedCarTargetRotation)
        .Field("tutorialCar", &CarSequenceController::tutorialCar)
        .Field("partsCar", &CarSequenceController::partsCar)
        .Field("carTemplateStorage", &CarSequenceController::carTemplateStorage)
        .Method("GenerateCarAtIndex", &CarSequenceController::GenerateCarAtIndex)
        .Method("RegisterPartsCar", &CarSequenceController::RegisterPartsCar);
    // The scenery traffic on the road beside the station and the customer cars' spinning wheels.
    registry.Record<TrackTrajectory>("TrackTrajectory").Field("waypoints", &TrackTrajectory::waypoints);
    // The number of set templates fixes the pool size, and cars take turns. With three cars and an
    // interval of 2.5 seconds, a car's turn comes round after 7.5 seconds if a track is free each
    // time; a drive lasting longer is cut short to start the next. The pool, its current index and
    // the random source are made or advanced at run time and so stay out of the data.
    registry.Component<CarTrackBackgroundController>("CarTrackBackgroundController")
        .Field("carTemplates", &CarTrackBackgroundController::carTemplates)
        .Field("carMinTransitionDuration", &CarTrackBackgroundController::carMinTransitionDuration,
               NON_NEGATIVE)
        .Field("carMaxTransitionDuration", &CarTrackBackgroundController::carMaxTransitionDuration,
               NON_NEGATIVE)
        .Field("carGenerationInitialDelay", &CarTrackBackgroundController::carGenerationInitialDelay,
               NON_NEGATIVE)
        .Field("carGenerationInterval", &CarTrackBackgroundController::carGenerationInterval, NON_NEGATIVE)
        .Field("backgroundCarParent", &CarTrackBackgroundController::backgroundCarParent)
        .Field("trackTrajectories", &CarTrackBackgroundController::trackTrajectories);
    // Finds its rotator and its car on creation.
    registry.Component<WheelRotationController>("WheelRotationController");
}

}  // namespace game
