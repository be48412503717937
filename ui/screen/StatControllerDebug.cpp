/*
 * Shows the gold as "Gold: " plus the number. In the first frame it subscribes before asking for
 * the reload, so a change raised during the reload already reaches the text.
 */
#include "ui/screen/StatControllerDebug.h"

#include "framework/parsing/NumberText.h"
#include "game/services/GameStatsController.h"

namespace game {

void StatControllerDebug::OnFirstFrame() {
    if (GameStatsController* stats = GameStatsController::Instance()) {
        stats->OnGoldCountChanged.Subscribe(
            engine::Callback<int>::Of<&StatControllerDebug::SetGoldText>(this));
        stats->ForceReloadStatState();
    }
}

void StatControllerDebug::SetGoldText(int goldValue) {
    if (goldText != nullptr) {
        goldText->SetContent("Gold: " + framework::NumberText::Format(goldValue));
    }
}

}  // namespace game
