#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/screen/UpgradeButton.h"

namespace game {

// The panel with one button per stat upgrade.
struct UpgradePanel {
    engine::Ref<engine::UiRect> self;
    engine::Ref<UpgradeButton> upgradeStackCapacityButton;
    engine::Ref<UpgradeButton> upgradeHelperSpeedButton;
    engine::Ref<UpgradeButton> upgradeHelperStackCapacityButton;
    engine::Ref<engine::Button> closeButton;
};

}  // namespace game
