#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/effects/EasingFunctionType.h"
#include "framework/effects/UI_ProgressBarController.h"
#include "game/flow/LevelProgressController.h"

namespace game {

// Shows on a screen progress bar the share of the level's purchase areas that are bought: at once
// when the level starts, filling along the bar's curve when ShowAreasBought is called after a
// purchase (from a reaction in level data).
class AreasBoughtBar : public engine::Component {
public:
    engine::Ref<framework::UI_ProgressBarController> progressBar;
    engine::Ref<LevelProgressController> levelProgress;
    float fillDuration = 0.6f;
    framework::EasingFunctionType easing = framework::EasingFunctionType::Quadratic;

    // Bought areas over all areas; 0 for a level without any.
    float AreasBoughtShare() const;
    void ShowAreasBought();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
