#pragma once

#include <any>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/areas/FuelTank.h"
#include "game/player/IHoseHandle.h"
#include "game/player/PlayerHoseController.h"

namespace game {

// The hose's nozzle. It rests at its tank and flies into the player's hand when the hose is taken.
// It counts the waiting refuel jobs from the bus and takes the hose back when none is left.
class HoseHandle : public engine::Component, public IHoseHandle {
public:
    static constexpr float MOVE_DURATION = 0.3f;

    // The nozzle's parent at rest.
    engine::Ref<engine::SceneObject> defaultParent;
    engine::Ref<FuelTank> linkedTank;
    int fuelJobPendingCount = 0;

    engine::Ref<FuelTank> LinkedTank() const override { return linkedTank; }
    void SetParent(engine::SceneNode& target) override;
    void MoveToPlayer() override;
    void ResetParent() override;
    void MoveToInitialPosition() override;

    const engine::Vec3& InitialPosition() const { return initialPosition; }

protected:
    // Records the resting place, finds the player's hose holder and starts counting refuel jobs.
    void OnCreate() override;

private:
    void OnFuelJobToggled(const std::any& payload);

    engine::Vec3 initialPosition{0, 0, 0};
    engine::Tween moveToPlayerTween;
    engine::Tween moveToInitialPositionTween;
    engine::Ref<PlayerHoseController> hoseController;
};

}  // namespace game
