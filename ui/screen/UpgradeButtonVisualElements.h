#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace game {

// The parts of an upgrade button that are drawn dimmed while it cannot be used.
struct UpgradeButtonVisualElements {
    engine::Ref<engine::Image> selfImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> moneyTabImage;
    engine::Ref<engine::Image> moneyTabIconImage;
    engine::Ref<engine::Text> upgradeLevelText;
    engine::Ref<engine::Text> upgradePriceText;
    // Shown over the button while it cannot be used; may be none.
    engine::Ref<engine::SceneObject> dimmer;
    engine::Ref<engine::ParticleEffect> pressPsEffect;
    float inactiveAlphaValue = 0;

    void SetInactiveAlphaValue(float value) { inactiveAlphaValue = value; }
    // Full colour when usable, else dimmed to inactiveAlphaValue with the dimmer shown.
    void SetVisualElementsOpacity(bool usable);
};

}  // namespace game
