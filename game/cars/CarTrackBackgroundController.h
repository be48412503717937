#pragma once

#include <any>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/random/Rng.h"
#include "game/cars/TrackTrajectory.h"

namespace game {

// The traffic on the road beside the station: at a steady interval one scenery car of a small pool
// drives one free road track in a straight line, and goes back to the pool at its end. The cars
// take no part in the game.
class CarTrackBackgroundController : public engine::Component {
public:
    // One scenery car is made from each.
    std::vector<engine::Ref<engine::SceneObject>> carTemplates;
    float carMinTransitionDuration = 1;
    float carMaxTransitionDuration = 1;
    float carGenerationInitialDelay = 3;
    float carGenerationInterval = 2.5f;
    engine::Ref<engine::SceneObject> backgroundCarParent;
    std::vector<TrackTrajectory> trackTrajectories;
    // One car per template, in template order.
    std::vector<engine::Ref<engine::SceneObject>> backgroundCarPool;
    // Position in the pool of the car sent last.
    int currentBackgroundCarIndex = 0;
    // Draws the tracks and the durations; seeded from the global source on creation.
    framework::Rng rng{0};

    // One attempt to send a scenery car: nothing when every track is taken.
    void GenerateBackgroundCar();
    // A drawn free track, marked occupied; false (and no track) when every track is occupied.
    bool TryGetRandomAvailableTrajectory(TrackTrajectory*& trackTrajectory);
    // The next car of the pool in turn, activated. False only for an empty pool.
    bool TryGetAvailableBackgroundCar(engine::SceneObject*& backgroundCar);
    engine::Routine GenerateBackgroundCarsRoutine();

protected:
    void OnCreate() override;
    // Ends every drive, so that no callback of a car's tween outlives the controller.
    void OnDestroyed() override;

private:
    void OnLevelInitialized(const std::any& param);
    // The drive of a car of the pool: its path tween and the position of its track.
    struct Drive {
        engine::Tween tween;
        int trackIndex = -1;
    };
    // Ends the drive of the car at `index` where it stands and frees its track.
    void StopDrive(int index);
    // The car at `index` reached the end of its track: the track is free and the car back in the pool.
    void EndDrive(int index);

    // Per car of the pool, its drive (an ended tween once the car is back).
    std::vector<Drive> drives_;
    // What sending a car works with, kept with its room from one car to the next.
    std::vector<int> freeTracks_;
    std::vector<engine::Vec3> points_;
};

}  // namespace game
