/*
 * Passes a leaving player's hose back before the base class handles the leave.
 */
#include "game/areas/HoseReleaseArea.h"

namespace game {

void HoseReleaseArea::StopInteraction(PlayerHoseController& player) {
    if (hoseHandle != nullptr) {
        player.ReleaseHose(*hoseHandle);
    }
    InteractableAreaBase::StopInteraction(player);
}

}  // namespace game
