#pragma once

#include <any>

#include "engine/scene/Ref.h"
#include "game/areas/HoseHandle.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/PlayerHoseController.h"

namespace game {

// Where the player takes the hose: only while a refuel job waits, and only with empty hands.
class HosePickupArea : public InteractableAreaBase<PlayerHoseController> {
public:
    engine::Ref<HoseHandle> hoseHandle;
    int fuelJobPendingCount = 0;

    void Interact(PlayerHoseController& player) override;

protected:
    void OnCreate() override;

private:
    void OnFuelJobToggled(const std::any& payload);
};

}  // namespace game
