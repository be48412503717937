/*
 * Keeps area statuses and job counters in step with the prefs. On creation it finds the areas,
 * loads their saved statuses and applies them to the scene. After that the scene leads:
 * RefreshData writes the live statuses and counters out, reads them back and applies them, which
 * is also how a bought area's object gets hidden. Statuses are tied to areas by list position
 * alone, so reordering unlockableAreasGO would give saved statuses to the wrong areas.
 */
#include "game/flow/LevelProgressController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "framework/events/EventController.h"
#include "game/services/PrefsWrapper.h"
#include "game/services/SavedInt.h"

namespace game {

namespace {

// The saved counter of each kind of job.
int* CounterOf(LevelProgressData& progress, CarJobType jobType) {
    switch (jobType) {
        case CarJobType::Wheels:
            return &progress.completedWheelJobs;
        case CarJobType::Fuel:
            return &progress.completedFuelJobs;
        case CarJobType::Door:
            return &progress.completedDoorJobs;
        case CarJobType::Spoiler:
            return &progress.completedSpoilerJobs;
        case CarJobType::Mirror:
            return &progress.completedMirrorJobs;
    }
    // A value outside the kinds counts nowhere.
    return nullptr;
}

}  // namespace

void LevelProgressController::OnCreate() {
    // The order matters: LoadData reads one status per area found, and EvaluateUnlockedAreas needs
    // both the areas and their statuses.
    FindUnlockableAreas();
    LoadData();
    EvaluateUnlockedAreas();
    framework::EventController::AddListener(
        framework::ObservedEventType::LevelInitialized,
        framework::GameEventHandler::Of<&LevelProgressController::OnLevelInitialized>(this));
}

void LevelProgressController::FindUnlockableAreas() {
    unlockableAreas.clear();
    for (std::size_t i = 0; i < unlockableAreasGO.size(); ++i) {
        // Areas may be hidden in the level data, so hidden children count too.
        IUnlockableArea* area = unlockableAreasGO[i] != nullptr
                                    ? unlockableAreasGO[i]->GetInChildren<IUnlockableArea>(true)
                                    : nullptr;
        if (area == nullptr) {
            engine::Log::Error("LevelProgressController: unlockable area " + std::to_string(i) +
                               " holds no unlockable area; it is left out of the saved progress");
        }
        // A null is stored as well, so that index i stands for the same area in both lists and in
        // the save keys.
        unlockableAreas.emplace_back(area);
    }
}

void LevelProgressController::OnLevelInitialized(const std::any&) {}

int LevelProgressController::CarsRepaired() const {
    // Summed wide: counters read from a damaged save must not overflow into a false 0.
    const std::int64_t sum = std::int64_t{levelProgress.completedWheelJobs} +
                             levelProgress.completedFuelJobs + levelProgress.completedMirrorJobs +
                             levelProgress.completedSpoilerJobs + levelProgress.completedDoorJobs;
    // Two counters at 2147483647 add up to 4294967294 and are reported as 2147483647; a plain cast
    // to int would give -2.
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelProgressController::GetAreaStatus(const engine::SceneObject& unlockableAreaGO) const {
    const IUnlockableArea* area = unlockableAreaGO.Get<IUnlockableArea>();
    if (area == nullptr) {
        return AREA_STATUS_DISABLED;
    }
    // Asked before visibility, because EvaluateUnlockedAreas deactivates bought areas and they
    // would otherwise read as disabled.
    if (area->IsUnlocked()) {
        return AREA_STATUS_UNLOCKED;
    }
    return unlockableAreaGO.IsActiveInScene() ? AREA_STATUS_LOCKED : AREA_STATUS_DISABLED;
}

void LevelProgressController::RegisterCompletedJob(const std::vector<CarJobType>& carJobTypes) {
    // Each entry counts, so a list naming the same kind twice raises its counter by two. This
    // changes memory only; the caller saves through RefreshData.
    for (const CarJobType jobType : carJobTypes) {
        int* counter = CounterOf(levelProgress, jobType);
        // A full counter stays at its maximum, since adding one more would overflow a signed int.
        if (counter != nullptr && *counter < std::numeric_limits<int>::max()) {
            *counter += 1;
        }
    }
}

void LevelProgressController::EvaluateUnlockedAreas() {
    // Bounded by both lists, so areas with no loaded status are left untouched.
    for (std::size_t i = 0; i < unlockableAreas.size() && i < levelProgress.areaUnlockState.size(); ++i) {
        IUnlockableArea* area = unlockableAreas[i].Get();
        if (area == nullptr) {
            continue;
        }
        switch (levelProgress.areaUnlockState[i]) {
            case AREA_STATUS_UNLOCKED:
                // The area is marked as bought before its object is hidden; that mark is what
                // later tells it from a disabled area, which is hidden too.
                area->Unlock();
                unlockableAreasGO[i]->SetActive(false);
                break;
            case AREA_STATUS_LOCKED:
                area->Lock();
                break;
            case AREA_STATUS_DISABLED:
                area->Lock();
                unlockableAreasGO[i]->SetActive(false);
                break;
            default:
                // A status the game never writes leaves the area as the scene has it.
                break;
        }
    }
}

void LevelProgressController::RefreshData() {
    // Saving has to come first. LoadData replaces levelProgress as a whole, so counters raised
    // since the last save would be lost if it ran before.
    SaveData();
    LoadData();
    EvaluateUnlockedAreas();
}

std::string LevelProgressController::AreaStatusKey(std::size_t index) {
    return UNLOCKABLE_AREA_PREFS_KEY_PREFIX + std::to_string(index);
}

void LevelProgressController::SaveData() {
    for (std::size_t i = 0; i < unlockableAreas.size(); ++i) {
        const IUnlockableArea* area = unlockableAreas[i].Get();
        // Nothing is written for an empty entry, and the areas after it keep their own index in
        // the key.
        if (area == nullptr) {
            continue;
        }
        int status = AREA_STATUS_DISABLED;
        // As in GetAreaStatus, being bought outranks visibility, so a bought and hidden area is
        // stored as 2 and not as 0.
        if (area->IsUnlocked()) {
            status = AREA_STATUS_UNLOCKED;
        } else if (unlockableAreasGO[i] != nullptr && unlockableAreasGO[i]->IsActiveInScene()) {
            status = AREA_STATUS_LOCKED;
        }
        PrefsWrapper::SetInt(AreaStatusKey(i), status);
    }
    PrefsWrapper::SetInt(WHEEL_JOB_COUNT_PREFS_KEY, levelProgress.completedWheelJobs);
    PrefsWrapper::SetInt(FUEL_JOB_COUNT_PREFS_KEY, levelProgress.completedFuelJobs);
    PrefsWrapper::SetInt(MIRROR_JOB_COUNT_PREFS_KEY, levelProgress.completedMirrorJobs);
    PrefsWrapper::SetInt(SPOILER_JOB_COUNT_PREFS_KEY, levelProgress.completedSpoilerJobs);
    PrefsWrapper::SetInt(DOOR_JOB_COUNT_PREFS_KEY, levelProgress.completedDoorJobs);
}

void LevelProgressController::LoadData() {
    std::vector<int> areaUnlockState;
    areaUnlockState.reserve(unlockableAreas.size());
    for (std::size_t i = 0; i < unlockableAreas.size(); ++i) {
        // Read for empty entries too, so the statuses line up with unlockableAreas by index.
        areaUnlockState.push_back(SavedInt::Read(AreaStatusKey(i)));
    }
    // The five counters are passed by position as wheels, fuel, mirror, spoiler and door. They
    // share a type, so the compiler would not notice two of them being swapped.
    levelProgress = LevelProgressData(
        SavedInt::Read(WHEEL_JOB_COUNT_PREFS_KEY), SavedInt::Read(FUEL_JOB_COUNT_PREFS_KEY),
        SavedInt::Read(MIRROR_JOB_COUNT_PREFS_KEY), SavedInt::Read(SPOILER_JOB_COUNT_PREFS_KEY),
        SavedInt::Read(DOOR_JOB_COUNT_PREFS_KEY), std::move(areaUnlockState));
}

}  // namespace game
