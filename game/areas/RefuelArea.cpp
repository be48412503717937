#include "game/areas/RefuelArea.h"

#include "framework/core/Yield_Utilities.h"
#include "game/areas/FuelTank.h"

namespace game {

void RefuelArea::Interact(PlayerHoseController& player) {
    if (player.HoldsHose()) {
        fillTask = StartRoutine(FillRoutine(&player));
    }
}

void RefuelArea::StopInteraction(PlayerHoseController& player) {
    StopRoutine(fillTask);
    // A player who leaves between the last step and the routine's check still completes the job.
    if (IsComplete()) {
        InteractableAreaBase::Interact(player);
    }
    InteractableAreaBase::StopInteraction(player);
}

engine::Routine RefuelArea::FillRoutine(engine::Ref<PlayerHoseController> player) {
    if (IsComplete()) {
        co_return;
    }
    while (player != nullptr) {
        // The hose may have been let go since the entry: then there is no tank to drain.
        FuelTank* tank = player->CurrentFuelTank();
        if (tank != nullptr && tank->TryDrainTank(fillValue)) {
            currentProgress += fillValue;
            OnProgressChanged.Invoke(currentProgress);
            OnFuelFlowed.Invoke();
        }
        co_await framework::Yield_Utilities::Get(fillInterval);
        if (IsComplete() && player != nullptr) {
            InteractableAreaBase::Interact(*player);
            co_return;
        }
    }
}

}  // namespace game
