#pragma once

#include "engine/scene/Ref.h"
#include "game/areas/HoseHandle.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/PlayerHoseController.h"

namespace game {

// The hose's reach: a player who walks out of it gives the hose back.
class HoseReleaseArea : public InteractableAreaBase<PlayerHoseController> {
public:
    engine::Ref<HoseHandle> hoseHandle;

    void StopInteraction(PlayerHoseController& player) override;
};

}  // namespace game
