#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/random/Rng.h"
#include "game/cars/CarJobType.h"
#include "game/flow/ReplacedObjectData.h"
#include "game/services/IOpenCarSlots.h"

namespace game {

class CarSequenceController;
class LevelProgressController;

// The level's progression script. It chooses the jobs of every arriving car, tells the car
// sequence which extra car slots are open, reveals the purchase areas one after another as cars
// get repaired, points the guiding arrow at what was revealed or bought, shows new places with
// the camera and orders parts cars. Everything it decides is read live from the level progress
// on the same object, so a restarted game goes on where the saved statuses left it.
class LevelEventTracker : public engine::Component, public IOpenCarSlots {
public:
    static constexpr float PREVIEW_RETURN_DELAY = 0.9f;
    static constexpr float PREVIEW_TRANSITION_DURATION = 1.25f;
    static constexpr float PREVIEW_START_DELAY = 0.5f;

    // Camera viewpoints of the four previews.
    engine::Ref<engine::SceneObject> carEntrancePreview;
    engine::Ref<engine::SceneObject> wheelSupplyPreview;
    engine::Ref<engine::SceneObject> fuelSupplyPreview;
    engine::Ref<engine::SceneObject> partsRoomPreview;
    // The purchase areas of the reveal chain.
    engine::Ref<engine::SceneObject> wheelStandArea;
    engine::Ref<engine::SceneObject> fuelTankArea;
    engine::Ref<engine::SceneObject> carSlotOneArea;
    engine::Ref<engine::SceneObject> doorStandArea;
    engine::Ref<engine::SceneObject> spoilerStandArea;
    engine::Ref<engine::SceneObject> mirrorStandArea;
    engine::Ref<engine::SceneObject> wheelHelperArea;
    engine::Ref<engine::SceneObject> fuelHelperArea;
    engine::Ref<engine::SceneObject> carSlotTwoArea;
    // Swapped once the mirror stand area has been revealed.
    ReplacedObjectData fuelAreaBlockData;
    // Purchase targets and supplies the arrow is pointed at.
    engine::Ref<engine::SceneObject> fuelSupplyArea;
    engine::Ref<engine::SceneObject> wheelStand;
    engine::Ref<engine::SceneObject> wheelSupplyArea;
    // The part areas that the part stands' purchases switch on.
    engine::Ref<engine::SceneObject> mirrorArea;
    engine::Ref<engine::SceneObject> spoilerArea;
    engine::Ref<engine::SceneObject> doorArea;
    // Debug override: every car asks for `specificCarJob` alone.
    bool alwaysUseSpecificCarJob = false;
    CarJobType specificCarJob = CarJobType::Wheels;

    LevelProgressController* levelProgressController = nullptr;
    CarSequenceController* carSequenceController = nullptr;
    // Seeded on creation.
    std::optional<framework::Rng> rng;

    std::vector<int> GetUnlockedCarSlotIndices() const override;
    // The job list of a new car.
    std::vector<CarJobType> GetAvailableCarJobs();
    std::vector<CarJobType> GetAvailablePartJobTypes() const;
    bool TryFirstUnlockedJobType(CarJobType& jobType) const;
    std::vector<CarJobType> GetPartJobs(CarJobType partJob);
    std::vector<CarJobType> GetWheelFuelJobs();

    // Reveals `unlockableArea` when it is hidden and points the arrow at it. With a `previousArea`,
    // only once that one is bought, and then `unlockAction` runs too; without one the action is
    // never run.
    void UnlockArea(engine::SceneObject* unlockableArea, engine::SceneObject* previousArea,
                    const std::function<void()>& unlockAction = {});
    void UpdateFuelAreaBlock();

    // Camera previews; the car entrance only while nothing has been repaired in this save.
    void ShowCarEntrance();
    void ShowFuelSupply();
    void ShowPartsRoom();
    void ShowWheelSupply();

    // Bought: status 2 in the level progress; hidden: status 0. An unset area is hidden.
    bool IsBought(const engine::SceneObject* area) const;
    bool IsHidden(const engine::SceneObject* area) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnCarGenerated(const std::any& payload);
    void OnCarRepaired(const std::any& payload);
    void OnAreaUnlocked(const std::any& payload);
    int AreaStatus(const engine::SceneObject* area) const;
    static void Preview(engine::SceneObject* viewpoint, float startDelay);
};

}  // namespace game
