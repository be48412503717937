#pragma once

#include "engine/callback/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/player/IHoseHandle.h"

namespace game {

class FuelTank;
class PlayerStateController;

// Holds the fuel hose while the player carries it. The hose can be taken only with empty hands.
class PlayerHoseController : public engine::Component {
public:
    // The node in the player's hand that holds the nozzle; this object's own node when left empty.
    engine::Ref<engine::SceneObject> hoseTarget;
    PlayerStateController* playerStateController = nullptr;
    bool holdsHose = false;
    // The tank of the held hose; none while no hose is held.
    engine::Ref<FuelTank> currentFuelTank;
    engine::Event<> OnHoseGrabbed;
    engine::Event<> OnHoseReleased;

    bool HoldsHose() const { return holdsHose; }
    FuelTank* CurrentFuelTank() const { return currentFuelTank.Get(); }

    bool TryGrabHose(IHoseHandle& hose);
    void ReleaseHose(IHoseHandle& hose);

protected:
    void OnCreate() override;
};

}  // namespace game
