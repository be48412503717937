/*
 * Applies one opacity to the button's images and texts and switches the dimmer the opposite way.
 */
#include "ui/screen/UpgradeButtonVisualElements.h"

#include <initializer_list>

#include "engine/math/Color.h"

namespace game {

void UpgradeButtonVisualElements::SetVisualElementsOpacity(bool usable) {
    // White replaces whatever tint a graphic had, so only the alpha tells the two states apart.
    const engine::Color colour{1, 1, 1, usable ? 1.0f : inactiveAlphaValue};
    for (engine::UiGraphic* graphic : std::initializer_list<engine::UiGraphic*>{
             selfImage.Get(), iconImage.Get(), moneyTabImage.Get(), moneyTabIconImage.Get(),
             upgradeLevelText.Get(), upgradePriceText.Get()}) {
        if (graphic != nullptr) {
            graphic->SetColor(colour);
        }
    }
    if (dimmer != nullptr) {
        dimmer->SetActive(!usable);
    }
}

}  // namespace game
