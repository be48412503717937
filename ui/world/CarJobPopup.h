#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/cars/ICarJobPopup.h"
#include "ui/world/CarJobImageController.h"
#include "ui/world/WorldUIObjectBase.h"

namespace game {

// The popup over a parked car: how many of its jobs are done, the picture of the current job and
// that job's progress, whose texts pulse as it advances. The cars reach it as an ICarJobPopup.
class CarJobPopup : public WorldUIObjectBase, public ICarJobPopup {
public:
    static constexpr float PULSE_HALF_DURATION = 0.1f;

    engine::Ref<engine::UiRect> progressAreaParent;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> currentProgressText;
    engine::Ref<engine::Text> targetProgressText;
    engine::Ref<CarJobImageController> jobImageController;
    float progressAreaScaleFactor = 1.1f;

    // "1/3": one of three jobs done.
    void ChangeJobCount(int currentCount, int targetCount) override;
    // Pulses unless the job has not started or is done, then writes "3/" and "4".
    void ChangeJobProgress(int currentProgress, int targetProgress) override;
    void ChangeScaleFactor(float value) override { progressAreaScaleFactor = value; }
    void ChangeJobImage(CarJobImageType type) override;
    void SetPosition(const engine::Vec3& worldPosition) override {
        WorldUIObjectBase::SetPosition(worldPosition);
    }
    void ToggleSelfScale(bool value) override { WorldUIObjectBase::ToggleSelfScale(value); }

private:
    // Not kept: pulses that overlap during fast progress keep the group beating.
    void Pulse();
};

}  // namespace game
