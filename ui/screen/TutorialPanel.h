#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace game {

// The tutorial's text and pointing hand.
struct TutorialPanel {
    engine::Ref<engine::UiRect> self;
    engine::Ref<engine::UiRect> tutorialText;
    engine::Ref<engine::UiRect> tutorialHand;
    bool hasShownTutorialHand = false;
    float tutorialHandShowDuration = 2;
};

}  // namespace game
