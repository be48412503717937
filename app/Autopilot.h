#pragma once

#include <optional>

#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {
class FillFuelTankArea;
class PlayerStackController;
}  // namespace game

namespace app {

// Plays the wheel round for the headless runner the way a player would, through the joystick's
// messages on the bus: to the first self-refilling supply area of anything but canisters until the
// stack is full, to the first deposit area, to the first supply area served by a stand (when there
// is one), to the dumpster, then (when the level has them) to the canister supply and the fuel
// tank's fill area until the stack is poured out, and round again. Each physics step it publishes the
// direction to its destination and lets go of the stick on arrival. Does nothing in a level without the
// player or those areas.
class Autopilot : public engine::Component {
protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Routine RoundRoutine();
    // Until the stack is full, or the supply's patience runs out.
    engine::Routine WaitForFullStack();
    // Until the stack holds nothing, the tank is full, or the fill area's patience runs out.
    engine::Routine WaitForPouredStack();
    // Walks there and returns on arrival.
    engine::Routine WalkTo(engine::Vec3 destination);

    engine::Ref<game::PlayerStackController> player_;
    engine::Ref<engine::SceneObject> supply_;
    engine::Ref<engine::SceneObject> deposit_;
    engine::Ref<engine::SceneObject> pickup_;
    engine::Ref<engine::SceneObject> dumpster_;
    engine::Ref<engine::SceneObject> canisterSupply_;
    engine::Ref<game::FillFuelTankArea> fillArea_;
    std::optional<engine::Vec3> destination_;
    float arrivalDistance_ = 0;
};

}  // namespace app
