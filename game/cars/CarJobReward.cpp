/*
 * Subscribes to a job's completion and then adds tempReward to the player's gold, the level tally
 * and this car's own total.
 */
#include "game/cars/CarJobReward.h"

#include "engine/scene/World.h"
#include "game/cars/CarJobControllerBase.h"
#include "game/cars/CarServiceTally.h"
#include "game/services/GameStatsController.h"

namespace game {

void CarJobReward::RegisterReward(CarJobControllerBase& carJobController) {
    carJobController.OnCarJobCompleted.Subscribe(engine::Callback<>::Of<&CarJobReward::AddGoldReward>(this));
}

void CarJobReward::AddGoldReward() {
    GameStatsController* stats = GameStatsController::Instance();
    // The totals and OnRewardPaid follow only when the gold change succeeds.
    if (stats != nullptr && stats->TryChangeGoldCount(tempReward, "reward")) {
        CarServiceTally::Of(World()).goldEarned += tempReward;
        paidGold_ += tempReward;
        OnRewardPaid.Invoke();
    }
}

}  // namespace game
