/*
 * Drives the player round a fixed circuit of areas by publishing joystick messages. The work is
 * split in two halves that meet in destination_: WalkTo sets it and sleeps, while the physics step
 * publishes a direction towards it and clears it on arrival, which lets the routine go on. Between
 * walks the routine stays a fixed time or polls the player's stack, giving up after a time limit.
 * The targets are looked up once, on the first frame, and the round starts only when the four it
 * cannot do without were found.
 */
#include "app/Autopilot.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "framework/Yield_Utilities.h"
#include "framework/events/EventController.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/areas/SimpleItemGrabArea.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStackController.h"

namespace app {

namespace {

// Arrived within this, or within one step of the player's, whichever is longer (a step longer than
// the distance left overshoots, and could swing round the destination for ever).
constexpr float ARRIVAL_DISTANCE = 0.1f;
// Long enough for a full load at any stack capacity of the default tables, and for a deposit.
constexpr float SUPPLY_PATIENCE = 4.0f;
// Seconds between two looks at the stack. The waits add up their patience in these steps instead
// of reading a clock.
constexpr float SUPPLY_POLL = 0.25f;
constexpr float DEPOSIT_STAY = 3.0f;
constexpr float DUMPSTER_STAY = 1.0f;
// Long enough to pour a full stack at any capacity of the default tables, one canister a second.
constexpr float POUR_PATIENCE = 9.0f;

template <class T>
engine::SceneObject* ObjectOf(const engine::World& world) {
    T* found = world.FindFirstActive<T>();
    return found != nullptr ? &found->Object() : nullptr;
}

// An area without a stand counts as not handing out canisters, so the search for an ordinary
// supply can return it.
bool HandsOutCanisters(const game::RegenerativeItemGrabArea& area) {
    return area.linkedItemStand != nullptr &&
           area.linkedItemStand->StandItemType() == game::StackItemType::FuelCanister;
}

// The first self-refilling supply area that hands out canisters (or anything else).
engine::SceneObject* SupplyOf(const engine::World& world, bool canisters) {
    // Goes through the roots in the world's order and stops at the first match, so a level with
    // several supplies has just one of them visited.
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (game::RegenerativeItemGrabArea* area :
             root->GetAllInChildren<game::RegenerativeItemGrabArea>()) {
            if (area->IsEnabled() && HandsOutCanisters(*area) == canisters) {
                return &area->Object();
            }
        }
    }
    return nullptr;
}

}  // namespace

void Autopilot::OnFirstFrame() {
    engine::World& world = World();
    player_ = world.FindFirstActive<game::PlayerStackController>();
    supply_ = SupplyOf(world, false);
    deposit_ = ObjectOf<game::DepositItemArea>(world);
    pickup_ = ObjectOf<game::SimpleItemGrabArea>(world);
    dumpster_ = ObjectOf<game::DumpsterArea>(world);
    canisterSupply_ = SupplyOf(world, true);
    fillArea_ = world.FindFirstActive<game::FillFuelTankArea>();
    arrivalDistance_ = ARRIVAL_DISTANCE;
    if (player_ != nullptr) {
        if (const auto* movement = player_->Object().Get<game::PlayerMovementController>()) {
            // Worked out once from the speed at the start: a player covering 0.15 in a step
            // arrives within 0.15, one covering 0.05 keeps the 0.1.
            arrivalDistance_ =
                std::max(ARRIVAL_DISTANCE, movement->movementSpeed * engine::World::PHYSICS_STEP);
        }
    }
    // The pickup, the canister supply and the fill area may be missing; the round then leaves out
    // their legs.
    if (player_ != nullptr && supply_ != nullptr && deposit_ != nullptr && dumpster_ != nullptr) {
        StartRoutine(RoundRoutine());
    }
}

engine::Routine Autopilot::RoundRoutine() {
    // Asked again before each round, so the routine ends once the player or one of these areas is
    // gone.
    while (player_ != nullptr && supply_ != nullptr && deposit_ != nullptr && dumpster_ != nullptr) {
        co_await WalkTo(supply_->Node().Position());
        co_await WaitForFullStack();
        co_await WalkTo(deposit_->Node().Position());
        co_await framework::Yield_Utilities::Get(DEPOSIT_STAY);
        if (pickup_ != nullptr) {
            co_await WalkTo(pickup_->Node().Position());
            co_await WaitForFullStack();
        }
        co_await WalkTo(dumpster_->Node().Position());
        co_await framework::Yield_Utilities::Get(DUMPSTER_STAY);
        if (canisterSupply_ != nullptr && fillArea_ != nullptr) {
            co_await WalkTo(canisterSupply_->Node().Position());
            co_await WaitForFullStack();
            co_await WalkTo(fillArea_->Node().Position());
            co_await WaitForPouredStack();
        }
    }
}

engine::Routine Autopilot::WaitForPouredStack() {
    // At most 36 polls (9 / 0.25). The conditions come before the first wait, so an empty stack or
    // a full tank costs no time.
    for (float waited = 0;
         waited < POUR_PATIENCE && player_ != nullptr && player_->StackItemCount() > 0 &&
         fillArea_ != nullptr && fillArea_->fuelTank != nullptr && !fillArea_->fuelTank->IsFull();
         waited += SUPPLY_POLL) {
        co_await framework::Yield_Utilities::Get(SUPPLY_POLL);
    }
}

engine::Routine Autopilot::WaitForFullStack() {
    // At most 16 polls (4 / 0.25), after which the round goes on with whatever the stack holds.
    for (float waited = 0; waited < SUPPLY_PATIENCE && player_ != nullptr &&
                           player_->StackItemCount() < player_->StackCapacity();
         waited += SUPPLY_POLL) {
        co_await framework::Yield_Utilities::Get(SUPPLY_POLL);
    }
}

engine::Routine Autopilot::WalkTo(engine::Vec3 destination) {
    // The position is taken once, at the start of the walk, so a target that moves later is not
    // followed.
    destination_ = destination;
    while (destination_) {
        co_await framework::Yield_Utilities::FixedStep();
    }
}

void Autopilot::OnPhysicsStep() {
    if (!destination_ || player_ == nullptr) {
        return;
    }
    const engine::Vec3 position = player_->Node().Position();
    // Tested before a direction is worked out: on the destination itself the offset would have no
    // length, and normalizing it would give no usable direction.
    if (engine::HorizontalDistance(*destination_, position) < arrivalDistance_) {
        destination_.reset();
        framework::EventController::TriggerEvent(framework::ObservedEventType::InputStopped);
        return;
    }
    // The stick's two axes are the world's x and z, and height is dropped: an offset of (3, 1, 4)
    // is published as (0.6, 0.8).
    const engine::Vec3 offset = *destination_ - position;
    framework::EventController::TriggerEvent(framework::ObservedEventType::InputCommencing,
                                             glm::normalize(engine::Vec2(offset.x, offset.z)));
}

}  // namespace app
