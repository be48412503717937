#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/areas/FuelTank.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/StackControllerBase.h"

namespace game {

// The spot next to a fuel tank where characters tip their canisters in: one canister off the stack
// every two existence durations, each flown over the tank's inlet and counted when it is used up.
// Every entry starts a routine of its own; a leave stops only the last one started.
class FillFuelTankArea : public InteractableAreaBase<StackControllerBase> {
public:
    static constexpr float CANISTER_FLIGHT_DURATION = 0.5f;

    engine::Ref<FuelTank> fuelTank;
    // The spot over the tank's inlet where each canister is tipped.
    engine::Ref<engine::SceneObject> canisterTargetArea;
    float canisterExistenceDuration = 0.5f;
    // The last routine started; kept (not cleared) when stopped.
    engine::RoutineHandle fillFuelTask;

    void Interact(StackControllerBase& interactionTarget) override;
    void StopInteraction(StackControllerBase& interactionTarget) override;

private:
    engine::Routine FillFuelRoutine(engine::Ref<StackControllerBase> target);
    // Flies the canister to the inlet; when it is used up the tank gains it and it is destroyed.
    // `by` names who poured it, for the play events.
    void TipIntoTank(StackItem& canister, FuelTank& tank, std::string_view by);
};

}  // namespace game
