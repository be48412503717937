/*
 * Holds a fuel level, persists it and reports it to listeners as a fraction of the capacity.
 * Filling and draining both go through ChangeFillValue, which clamps, saves and then notifies, so
 * any new way to alter the level belongs there too. Creation loads and corrects the saved level;
 * the first frame announces it.
 */
#include "game/areas/FuelTank.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/World.h"
#include "framework/parsing/NumberText.h"
#include "game/services/PrefsWrapper.h"

namespace game {

void FuelTank::OnCreate() {
    LoadData();
}

void FuelTank::OnFirstFrame() {
    if (IFillLevelDisplay* popup = linkedPopup.Get()) {
        OnFillValueChanged.Subscribe(
            engine::Callback<float>::Of<&IFillLevelDisplay::SetTargetProgress>(popup));
    }
    // Loading sets the level without raising the event, so the popup has to be subscribed before
    // this call to show it.
    OnFillValueChanged.Invoke(currentFillValue / tankCapacity);
}

void FuelTank::OnDestroyed() {
    SaveData();
}

int FuelTank::GetRemainingJobTicksCount() const {
    return static_cast<int>(tankCapacity - currentFillValue);
}

void FuelTank::FillTank() {
    // Counts the canister even when the tank is full and gains nothing.
    ++canistersPoured_;
    // With the defaults a canister adds 4 * 0.25 = 1 unit, so four fill an empty tank.
    ChangeFillValue(currentFillValue + tankCapacity * fillRatePerCanister);
}

bool FuelTank::TryDrainTank(float delta) {
    if (currentFillValue <= 0) {
        return false;
    }
    // The tally takes the real drop, not the request: draining 0.5 from 0.3 counts 0.3.
    const float before = currentFillValue;
    ChangeFillValue(currentFillValue - delta);
    unitsDrained_ += before - currentFillValue;
    return true;
}

void FuelTank::ChangeFillValue(float value) {
    currentFillValue = std::min(std::max(value, 0.0f), tankCapacity);
    // Into this frame's save, next to whatever caused the change.
    SaveData();
    OnFillValueChanged.Invoke(currentFillValue / tankCapacity);
}

std::string FuelTank::PrefsKey() const {
    // Tanks with the same index share one saved level, so each needs its own.
    return FUEL_TANK_FILL_RATE_PREFS_KEY_PREFIX + std::to_string(fuelTankIndex);
}

void FuelTank::SaveData() {
    PrefsWrapper::SetFloat(PrefsKey(), currentFillValue);
}

void FuelTank::LoadData() {
    currentFillValue = PrefsWrapper::GetFloat(PrefsKey());
    CorrectLoadedValue();
}

void FuelTank::CorrectLoadedValue() {
    const std::string key = PrefsKey();
    const auto kind = World().Preferences().KindOf(key);
    // The loaded float does not show which kind was stored, so the store is asked; a key without a
    // kind goes on to the range check.
    if (kind.has_value() && *kind != engine::ValueKind::Float) {
        const char* article = *kind == engine::ValueKind::Int ? "an " : "a ";
        engine::Log::Error("Save: \"" + key + "\" holds " + article +
                           std::string(engine::ValueKindName(*kind)) + ", not a float; reading it as 0");
        return;
    }
    if (currentFillValue >= 0 && currentFillValue <= tankCapacity) {
        return;
    }
    // NaN fails both comparisons above and would pass through min and max unchanged, hence its own
    // case. With a capacity of 4, a saved 5.5 becomes 4 and -1 becomes 0.
    const float corrected =
        std::isnan(currentFillValue) ? 0.0f : std::min(std::max(currentFillValue, 0.0f), tankCapacity);
    engine::Log::Error("Save: fuel level " + framework::NumberText::Format(currentFillValue) + " under \"" +
                       key + "\" lies outside 0 to " + framework::NumberText::Format(tankCapacity) +
                       "; using " + framework::NumberText::Format(corrected));
    currentFillValue = corrected;
}

}  // namespace game
