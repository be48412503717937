/*
 * Feeds canisters from a character's stack into a fuel tank. The routine takes one canister per
 * pass and starts a tween that flies it to the inlet, lets it rest there, then fills the tank,
 * raises a play event and destroys the canister. The tank's level therefore changes at the end of
 * the tween, not when the canister leaves the stack.
 */
#include "game/areas/FillFuelTankArea.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSequence.h"
#include "framework/core/Yield_Utilities.h"
#include "game/services/PlayEvents.h"

namespace game {

void FillFuelTankArea::Interact(StackControllerBase& interactionTarget) {
    // Even while an earlier routine still runs: only the last one is remembered.
    fillFuelTask = StartRoutine(FillFuelRoutine(&interactionTarget));
}

void FillFuelTankArea::StopInteraction(StackControllerBase& interactionTarget) {
    StopRoutine(fillFuelTask);
    InteractableAreaBase::StopInteraction(interactionTarget);
}

engine::Routine FillFuelTankArea::FillFuelRoutine(engine::Ref<StackControllerBase> target) {
    while (true) {
        FuelTank* tank = fuelTank.Get();
        if (tank == nullptr || tank->IsFull() || target == nullptr) {
            co_return;
        }
        StackItem* canister = nullptr;
        if (!target->TryRetrieveStackedItem(StackItemType::FuelCanister, canister)) {
            co_return;
        }
        TipIntoTank(*canister, *tank, target->HolderName());
        target->TryVibrate();
        // By default this waits 0.5 * 2 = 1, as long as the flight of 0.5 plus the rest of 0.5.
        // The flight time is fixed, so at a duration of 0.25 the wait is 0.5 but a pour takes
        // 0.75, and the next pass reads a level without the canister under way.
        co_await framework::Yield_Utilities::Get(canisterExistenceDuration * 2);
    }
}

void FillFuelTankArea::TipIntoTank(StackItem& canister, FuelTank& tank, std::string_view by) {
    engine::SceneNode& node = canister.Node();
    node.SetParent(&tank.Node());
    const engine::SceneNode& inlet = canisterTargetArea != nullptr ? canisterTargetArea->Node() : tank.Node();
    engine::World& world = World();
    // The callback runs long after this call returns, so it holds references it can test and its
    // own copy of the name.
    engine::TweenSequence::Create(world)
        .Append(engine::Tween::Move(node, inlet.Position(), CANISTER_FLIGHT_DURATION))
        .Join(engine::Tween::Rotate(node, inlet.Euler(), CANISTER_FLIGHT_DURATION))
        .AppendWait(canisterExistenceDuration)
        .WhenCompleted([&world, tankRef = engine::Ref<FuelTank>(tank),
                        used = engine::Ref<engine::SceneObject>(canister.Object()),
                        pourer = std::string(by)] {
            if (FuelTank* filled = tankRef.Get()) {
                // The gain is measured because the tank caps it: at 3.5 of 4 a canister worth 1
                // reports 0.5.
                const float before = filled->currentFillValue;
                filled->FillTank();
                PlayEvents::Of(world).Raise("canister_poured",
                                            {{"by", pourer}, {"amount", filled->currentFillValue - before}});
            }
            if (used != nullptr) {
                world.Destroy(*used);
            }
        });
}

}  // namespace game
