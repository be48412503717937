/*
 * Listens to the fuel tank on its own object and writes each announced fill level as a percentage;
 * without a tank the label keeps its text.
 */
#include "ui/world/FuelTankProgress.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/areas/FuelTank.h"

namespace game {

void FuelTankProgress::OnCreate() {
    if (FuelTank* tank = Object().Get<FuelTank>()) {
        tank->OnFillValueChanged.Subscribe(
            engine::Callback<float>::Of<&FuelTankProgress::ShowFillValue>(this));
    }
}

void FuelTankProgress::ShowFillValue(float fillFraction) {
    if (fillText != nullptr) {
        fillText->SetContent(std::to_string(static_cast<int>(fillFraction * 100)) + "%");
    }
}

}  // namespace game
