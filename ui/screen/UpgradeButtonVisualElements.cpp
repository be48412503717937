#include "ui/screen/UpgradeButtonVisualElements.h"

#include "engine/math/Color.h"

namespace game {

void UpgradeButtonVisualElements::SetVisualElementsOpacity(bool usable) {
    const engine::Color colour{1, 1, 1, usable ? 1.0f : inactiveAlphaValue};
    for (const auto* graphic : {&selfImage, &iconImage, &moneyTabImage, &moneyTabIconImage}) {
        if (*graphic != nullptr) {
            (*graphic)->SetColor(colour);
        }
    }
    for (const auto* text : {&upgradeLevelText, &upgradePriceText}) {
        if (*text != nullptr) {
            (*text)->SetColor(colour);
        }
    }
    if (dimmer != nullptr) {
        dimmer->SetActive(!usable);
    }
}

}  // namespace game
