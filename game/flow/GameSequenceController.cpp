/*
 * Sets the target frame rate on creation and asks the level controller, if there is one, for level
 * 0 on the first frame.
 */
#include "game/flow/GameSequenceController.h"

#include "engine/scene/World.h"
#include "game/flow/LevelController.h"

namespace game {

void GameSequenceController::OnCreate() {
    World().SetTargetFrameRate(TARGET_FRAME_RATE);
}

void GameSequenceController::OnFirstFrame() {
    if (LevelController* levelController = LevelController::Instance()) {
        levelController->CreateLevel(0);
    }
}

}  // namespace game
