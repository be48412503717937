#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace game {

// A panel whose children fade in and out together.
struct WinPanel {
    // Seconds of the fade.
    float transitionTime = 0;
    engine::Ref<engine::UiRect> self;
    engine::Ref<engine::UiGroup> childrenCanvasGroup;
    engine::Ref<engine::Button> winButton;
};

}  // namespace game
