#pragma once

#include <string>

#include "engine/callback/Event.h"
#include "engine/scene/Ref.h"
#include "game/areas/IFillLevelDisplay.h"
#include "game/services/ISaving.h"
#include "game/services/InteractableItemBase.h"

namespace game {

// The station's fuel store, in fuel units from 0 to `tankCapacity`: canisters fill it, the hose
// drains it into cars. Its level is written under "FuelTankFill_<index>" at every change, so that
// the frame that changes it also saves it, and once more when the tank is destroyed.
class FuelTank : public InteractableItemBase, public ISaving {
public:
    inline static const std::string FUEL_TANK_FILL_RATE_PREFS_KEY_PREFIX = "FuelTankFill_";

    int fuelTankIndex = 0;
    float tankCapacity = 4;
    float fillRatePerCanister = 0.25f;
    engine::Ref<IFillLevelDisplay> linkedPopup;
    float currentFillValue = 0;

    // The new level as a fraction of the capacity.
    engine::Event<float> OnFillValueChanged;

    bool IsFull() const { return currentFillValue >= tankCapacity; }
    // The whole units of room left (3.4 units of room read 3).
    int GetRemainingJobTicksCount() const override;
    // Adds one canister, up to the capacity.
    void FillTank();
    // Takes `delta` out; a drain larger than what is left succeeds and empties the tank. An empty
    // tank refuses and changes nothing.
    bool TryDrainTank(float delta);

    void SaveData() override;
    void LoadData() override;

    // What this tank has done in this run, for the headless run's summary: canisters tipped in and
    // fuel units taken out.
    int CanistersPoured() const { return canistersPoured_; }
    float UnitsDrained() const { return unitsDrained_; }

protected:
    void OnCreate() override;
    // Links the popup, then announces the loaded level once to every listener.
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    std::string PrefsKey() const;
    void ChangeFillValue(float value);
    // A saved level the game never writes (another kind, not a number, outside 0 to the capacity)
    // is brought back into range with one log line; the next change saves the corrected value.
    void CorrectLoadedValue();

    int canistersPoured_ = 0;
    float unitsDrained_ = 0;
};

}  // namespace game
