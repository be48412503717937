/*
 * Adds up, root by root, the counters that the stacks keep themselves, so the result is a snapshot
 * and a later change needs a new call.
 */
#include "game/player/StackTally.h"

#include "engine/scene/World.h"
#include "game/player/StackControllerBase.h"

namespace game {

StackTally StackTally::Of(const engine::World& world) {
    StackTally tally;
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (const StackControllerBase* stack : root->GetAllInChildren<StackControllerBase>(true)) {
            tally.pickedUp += stack->PickedUpCount();
            tally.putDown += stack->PutDownCount();
            tally.thrownAway += stack->ThrownAwayCount();
        }
    }
    return tally;
}

}  // namespace game
