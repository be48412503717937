/*
 * Sends the character's stack to the disposal point and vibrates only if TryDisposeStackItems
 * reports success.
 */
#include "game/areas/DumpsterArea.h"

namespace game {

void DumpsterArea::Interact(StackControllerBase& interactionTarget) {
    const engine::Vec3 end =
        disposalEndPosition != nullptr ? disposalEndPosition->Node().Position() : Node().Position();
    if (interactionTarget.TryDisposeStackItems(end)) {
        interactionTarget.TryVibrate();
    }
}

}  // namespace game
