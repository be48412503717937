#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/cars/CarJobControllerBase.h"
#include "game/cars/CarJobImageType.h"
#include "game/cars/ChangedCarPart.h"

namespace game {

// A part-change job (wheels, door, spoiler or mirror) in two phases: every damaged part is taken
// off at its remove area, then a new one is put on at every install area. Only the areas of the
// current phase are open.
class CarChangeJobController : public CarJobControllerBase {
public:
    static constexpr float PROGRESS_PULSE_SCALE = 1.25f;

    std::vector<engine::Ref<RemoveCarPartArea>> removePartAreas;
    // One per new part, whatever the part.
    std::vector<engine::Ref<InstallCarPartArea>> installWheelAreas;
    std::vector<ChangedCarPart> changedParts;
    CarJobImageType removeJobPictureType = CarJobImageType::WheelOld;
    CarJobImageType installJobPictureType = CarJobImageType::WheelNew;

    void InitializeCarJobAreas() override;
    // The car drives in showing its damaged parts.
    void PrepareCarJob() override;
    void IncrementCompletedActivityCount() override;

    void ToggleRemoveWheelAreas(bool value);
    void ToggleInstallWheelAreas(bool value);

protected:
    void OnCreate() override;
};

}  // namespace game
