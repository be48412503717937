#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace game {

// The playing overlay: the gold counter and the button that opens the upgrade panel.
struct LevelPanel {
    engine::Ref<engine::UiRect> self;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Button> upgradePanelButton;
};

}  // namespace game
