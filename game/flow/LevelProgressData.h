#pragma once

#include <utility>
#include <vector>

namespace game {

// The saved progress of a level: completed jobs per kind and one status per unlockable area.
struct LevelProgressData {
    LevelProgressData() = default;
    LevelProgressData(int completedWheelJobs, int completedFuelJobs, int completedMirrorJobs,
                      int completedSpoilerJobs, int completedDoorJobs, std::vector<int> areaUnlockState)
        : completedWheelJobs(completedWheelJobs),
          completedFuelJobs(completedFuelJobs),
          completedMirrorJobs(completedMirrorJobs),
          completedSpoilerJobs(completedSpoilerJobs),
          completedDoorJobs(completedDoorJobs),
          areaUnlockState(std::move(areaUnlockState)) {}

    int completedWheelJobs = 0;
    int completedFuelJobs = 0;
    int completedMirrorJobs = 0;
    int completedSpoilerJobs = 0;
    int completedDoorJobs = 0;
    std::vector<int> areaUnlockState;
};

}  // namespace game
