#pragma once

#include "engine/scene/Component.h"

namespace game {

// Starts the game: fixes the frame rate and, once the scene runs, creates the level.
class GameSequenceController : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
