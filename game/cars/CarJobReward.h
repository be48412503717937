#pragma once

#include "engine/level/types/LevelCallbackList.h"
#include "engine/scene/Component.h"

namespace game {

class CarJobControllerBase;

// Pays gold for every completed job of its car.
class CarJobReward : public engine::Component {
public:
    int tempReward = 5;
    // Called each time the reward is paid, after the gold is in: what a level shows or plays for it.
    engine::types::LevelCallbackList OnRewardPaid;

    // Pays when `carJobController` completes; the car registers before it follows the job itself,
    // so the gold is in before the car moves on.
    void RegisterReward(CarJobControllerBase& carJobController);
    void AddGoldReward();
    // The gold this car's jobs have paid so far.
    int PaidGold() const { return paidGold_; }

private:
    int paidGold_ = 0;
};

}  // namespace game
