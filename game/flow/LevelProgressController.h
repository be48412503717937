#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/cars/CarJobType.h"
#include "game/flow/LevelProgressData.h"
#include "game/services/IRepairedCarCount.h"
#include "game/services/ISaving.h"
#include "game/services/IUnlockableArea.h"

namespace game {

// Keeps the level's saved progress: the status of every unlockable area and the completed jobs per
// kind. Restores the areas on creation; the progression script saves and re-applies them.
class LevelProgressController : public engine::Component, public ISaving, public IRepairedCarCount {
public:
    inline static const std::string UNLOCKABLE_AREA_PREFS_KEY_PREFIX = "UnlockableArea_";
    inline static const std::string WHEEL_JOB_COUNT_PREFS_KEY = "WheelJobsCompleted";
    inline static const std::string FUEL_JOB_COUNT_PREFS_KEY = "FuelJobsCompleted";
    inline static const std::string SPOILER_JOB_COUNT_PREFS_KEY = "SpoilerJobsCompleted";
    inline static const std::string MIRROR_JOB_COUNT_PREFS_KEY = "MirrorJobsCompleted";
    inline static const std::string DOOR_JOB_COUNT_PREFS_KEY = "DoorJobsCompleted";
    // Hidden and not bought.
    static constexpr int AREA_STATUS_DISABLED = 0;
    // Visible and not bought.
    static constexpr int AREA_STATUS_LOCKED = 1;
    // Bought.
    static constexpr int AREA_STATUS_UNLOCKED = 2;

    // The level's purchase areas; the position in this list is the area's save index.
    std::vector<engine::Ref<engine::SceneObject>> unlockableAreasGO;
    // Entry i is the unlockable area in unlockableAreasGO[i] or its children (none when it has none).
    std::vector<engine::Ref<IUnlockableArea>> unlockableAreas;
    LevelProgressData levelProgress;

    int CompletedFuelJobs() const { return levelProgress.completedFuelJobs; }
    int CompletedMirrorJobs() const { return levelProgress.completedMirrorJobs; }
    int CompletedSpoilerJobs() const { return levelProgress.completedSpoilerJobs; }
    int CompletedDoorJobs() const { return levelProgress.completedDoorJobs; }
    int CarsRepaired() const override;

    // The live status of an area object: 0 when the object itself holds no unlockable area.
    int GetAreaStatus(const engine::SceneObject& unlockableAreaGO) const;
    void RegisterCompletedJob(const std::vector<CarJobType>& carJobTypes);
    // Applies the loaded statuses to the areas.
    void EvaluateUnlockedAreas();
    void RefreshData();
    void SaveData() override;
    void LoadData() override;

    static std::string AreaStatusKey(std::size_t index);

protected:
    void OnCreate() override;

private:
    void FindUnlockableAreas();
    void OnLevelInitialized(const std::any& payload);
};

}  // namespace game
