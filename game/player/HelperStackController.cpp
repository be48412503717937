/*
 * Ties a helper's stack capacity to its stat once the first frame comes.
 */
#include "game/player/HelperStackController.h"

#include "game/services/GameStatsController.h"

namespace game {

void HelperStackController::OnFirstFrame() {
    if (GameStatsController* stats = GameStatsController::Instance()) {
        // Must precede the reload below, or a capacity reported by it would be missed.
        stats->OnHelperStackCapacityValueChanged.Subscribe(
            GameStatsController::OnStatChangedEventHandler::CallbackType::Of<
                &StackControllerBase::UpdateStackCapacity>(this));
        stats->ForceReloadStatState();
    }
}

}  // namespace game
