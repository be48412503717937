#include "game/cars/CarTrackBackgroundController.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"
#include "framework/core/Yield_Utilities.h"
#include "framework/events/EventController.h"

namespace game {

void CarTrackBackgroundController::OnCreate() {
    engine::World& world = World();
    rng = framework::Rng(world.Random().Range(0, std::numeric_limits<int>::max()));
    engine::SceneNode* parent = backgroundCarParent ? &backgroundCarParent->Node() : nullptr;
    // Empty templates are skipped, so a pool index need not equal a template index.
    for (const auto& carTemplate : carTemplates) {
        if (!carTemplate) {
            continue;
        }
        engine::SceneObject& car = world.Instantiate(*carTemplate, parent);
        backgroundCarPool.emplace_back(car);
        car.SetActive(false);
    }
    // One drive per pooled car under the same index; the pool must not change size without this
    // list.
    drives_.resize(backgroundCarPool.size());
    framework::EventController::AddListener(
        framework::ObservedEventType::LevelInitialized,
        framework::GameEventHandler::Of<&CarTrackBackgroundController::OnLevelInitialized>(this));
}

void CarTrackBackgroundController::OnLevelInitialized(const std::any&) {
    StartRoutine(GenerateBackgroundCarsRoutine());
}

engine::Routine CarTrackBackgroundController::GenerateBackgroundCarsRoutine() {
    co_await framework::Yield_Utilities::Get(carGenerationInitialDelay);
    while (true) {
        GenerateBackgroundCar();
        co_await framework::Yield_Utilities::Get(carGenerationInterval);
    }
}

bool CarTrackBackgroundController::TryGetRandomAvailableTrajectory(TrackTrajectory*& trackTrajectory) {
    trackTrajectory = nullptr;
    freeTracks_.clear();
    for (std::size_t i = 0; i < trackTrajectories.size(); ++i) {
        if (!trackTrajectories[i].IsOccupied()) {
            freeTracks_.push_back(static_cast<int>(i));
        }
    }
    if (freeTracks_.empty()) {
        return false;
    }
    const int count = static_cast<int>(freeTracks_.size());
    // The roll reaches `count` itself only for a unit value of exactly 1: that is the last track.
    const int drawn = std::min(rng.RollRandomIntInRange(0, count), count - 1);
    trackTrajectory =
        &trackTrajectories[static_cast<std::size_t>(freeTracks_[static_cast<std::size_t>(drawn)])];
    trackTrajectory->SetOccupied(true);
    return true;
}

bool CarTrackBackgroundController::TryGetAvailableBackgroundCar(engine::SceneObject*& backgroundCar) {
    backgroundCar = nullptr;
    if (backgroundCarPool.empty()) {
        return false;
    }
    // The turn moves on even when the entry proves to be gone, so the next call tries another car.
    // With three cars, index 2 is followed by 0.
    currentBackgroundCarIndex = (currentBackgroundCarIndex + 1) % static_cast<int>(backgroundCarPool.size());
    backgroundCar = backgroundCarPool[static_cast<std::size_t>(currentBackgroundCarIndex)].Get();
    if (backgroundCar == nullptr) {
        return false;  // destroyed from outside
    }
    backgroundCar->SetActive(true);
    return true;
}

void CarTrackBackgroundController::StopDrive(int index) {
    Drive& drive = drives_[static_cast<std::size_t>(index)];
    // Only a running drive still owns its track. A completed one has freed it already, and the
    // track may since have gone to another car, whose claim must stay.
    if (drive.tween.IsActive()) {
        drive.tween.Kill();
        trackTrajectories[static_cast<std::size_t>(drive.trackIndex)].SetOccupied(false);
    }
}

void CarTrackBackgroundController::GenerateBackgroundCar() {
    // Without cars there is nothing to send, and a track taken now would never be freed.
    if (backgroundCarPool.empty()) {
        return;
    }
    TrackTrajectory* track = nullptr;
    if (!TryGetRandomAvailableTrajectory(track)) {
        return;
    }
    const int trackIndex = static_cast<int>(track - trackTrajectories.data());
    engine::SceneObject* car = nullptr;
    if (!TryGetAvailableBackgroundCar(car)) {
        track->SetOccupied(false);
        return;
    }
    const float duration = rng.RollRandomFloatInRange(carMinTransitionDuration, carMaxTransitionDuration);

    points_.clear();
    for (const auto& waypoint : track->waypoints) {
        if (waypoint) {
            points_.push_back(waypoint->Node().Position());
        }
    }
    // The car in turn may still be on its last track if the interval is short for the pool: that
    // drive ends here, so that one car never follows two paths and its track is given back.
    const int carIndex = currentBackgroundCarIndex;
    StopDrive(carIndex);
    if (!points_.empty()) {
        car->Node().SetPosition(points_.front());
    }
    Drive& drive = drives_[static_cast<std::size_t>(carIndex)];
    drive.trackIndex = trackIndex;
    drive.tween = engine::Tween::Path(car->Node(), points_, duration).WithEase(engine::Ease::Linear);
    // Small enough to be kept inside the callback without an allocation; the controller kills its
    // drives when it goes, so it is there for every callback.
    drive.tween.WhenCompleted([this, carIndex] { EndDrive(carIndex); });
}

void CarTrackBackgroundController::EndDrive(int index) {
    trackTrajectories[static_cast<std::size_t>(drives_[static_cast<std::size_t>(index)].trackIndex)]
        .SetOccupied(false);
    if (engine::SceneObject* car = backgroundCarPool[static_cast<std::size_t>(index)].Get()) {
        car->SetActive(false);
    }
}

void CarTrackBackgroundController::OnDestroyed() {
    for (std::size_t index = 0; index < drives_.size(); ++index) {
        StopDrive(static_cast<int>(index));
    }
}

}  // namespace game
