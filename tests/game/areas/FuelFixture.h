#pragma once

#include <functional>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "framework/events/EventController.h"
#include "game/areas/FuelTank.h"
#include "tests/game/areas/AreaFixture.h"

namespace game::test_support {

// A fuel tank of the default 4 units at the origin, characters and canisters.
class FuelFixture : public AreaFixture {
protected:
    // A tank saved at `level`; it announces the level in its first frame.
    FuelTank& Tank(float level, const engine::Vec3& position = {0, 0, 0}) {
        world.Preferences().SetFloat("FuelTankFill_0", level);
        engine::SceneObject& object = Object("Fuel tank");
        object.Node().SetPosition(position);
        FuelTank& tank = object.Add<FuelTank>();
        tank.OnFillValueChanged.Subscribe(engine::Callback<float>::Of(fractionJournal));
        return tank;
    }

    // Puts `count` fuel canisters on a (started) stack.
    void GiveCanisters(StackControllerBase& stack, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(stack.TryRegisterStackedItem(
                Item(StackItemType::FuelCanister, stack.Node().Position(), "Canister")));
        }
    }

    static void ToggleFuelJob(bool waiting) {
        framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, waiting);
    }

    // The tank's announcements as (scene time, fraction).
    std::vector<std::pair<float, float>> fractions;
    std::function<void(float)> fractionJournal = [this](float fraction) {
        fractions.emplace_back(world.Time(), fraction);
    };
};

}  // namespace game::test_support
