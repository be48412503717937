#pragma once

#include "engine/scene/Ref.h"
#include "game/areas/RefuelArea.h"
#include "game/cars/CarJobControllerBase.h"

namespace game {

// The refuelling job: opens the car's refuel area, shows the fill in whole percent and completes
// when the area reports the car full often enough. It tells the bus when it opens and when it is
// done, which makes the hose available meanwhile.
class CarRefuelJobController : public CarJobControllerBase {
public:
    static constexpr float PROGRESS_PULSE_SCALE = 1.05f;

    engine::Ref<RefuelArea> refuelArea;

    void InitializeCarJobAreas() override;
    // Nothing to show: a car's fuel level has no look.
    void PrepareCarJob() override {}
    void IncrementCompletedActivityCount() override;

    void ToggleJobAreas(bool value);
    // Shows a fill fraction rounded down to whole percent, and tells the play events how much fuel went in.
    void UpdateJobProgress(float value);

protected:
    void OnCreate() override;

private:
    float reportedProgress_ = 0;
};

}  // namespace game
