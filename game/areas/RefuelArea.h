#pragma once

#include "engine/callback/Event.h"
#include "engine/level/types/LevelCallbackList.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/PlayerHoseController.h"

namespace game {

// The spot by a car where the player, hose in hand, refuels it: every fillInterval one step drains
// fillValue units from the hose's tank into the car's progress, which completes at 1. Whether the
// player holds the hose is checked on entry only. A step that finds no tank (the hose was let go,
// or the tank is empty) gives nothing; the progress stays, and entering again with the hose
// resumes it.
class RefuelArea : public InteractableAreaBase<PlayerHoseController> {
public:
    float fillInterval = 0.1f;
    // Called at every step that moves fuel into the car: what a level plays while fuel flows.
    engine::types::LevelCallbackList OnFuelFlowed;
    float fillValue = 0.05f;
    // Never reset: an interrupted refuel resumes where it stopped.
    float currentProgress = 0;
    // The last refuel routine started; kept (not cleared) when stopped.
    engine::RoutineHandle fillTask;
    engine::Event<float> OnProgressChanged;

    void Interact(PlayerHoseController& player) override;
    void StopInteraction(PlayerHoseController& player) override;

private:
    engine::Routine FillRoutine(engine::Ref<PlayerHoseController> player);
    bool IsComplete() const { return currentProgress >= 1; }
};

}  // namespace game
