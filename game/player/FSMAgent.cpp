/*
 * Decides where a helper goes next, while the states do the walking. The usual round is supply,
 * deposit, then an evaluation that leads back to the supply, to the idle point or to the dumpster.
 * The choice rests on the room at the target, the stack's capacity and the last item count the
 * stack reported. Each decision shuts the machine down first and lets a routine enter the next
 * state.
 */
#include "game/player/FSMAgent.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneNode.h"
#include "framework/core/Math_Utilities.h"
#include "framework/core/Yield_Utilities.h"
#include "game/player/HelperAnimationController.h"
#include "game/player/StackControllerBase.h"
#include "game/services/GameStatsController.h"
#include "game/services/InteractableItemBase.h"

namespace game {

void FSMAgent::OnCreate() {
    stateFactory = std::make_unique<StateFactory>(*this);
    agent = Object().Get<engine::NavAgent>();
    stackController = Object().Get<StackControllerBase>();
    animationController = Object().GetInChildren<HelperAnimationController>(true);
    rb = Object().Get<engine::RigidBody>();
    if (stackController != nullptr) {
        stackController->OnStackItemCountChanged.Subscribe(
            engine::Callback<int, int>::Of<&FSMAgent::UpdateStackItemCount>(this));
    }
    // Only logged: the helper carries on, and the methods below check these pointers before using
    // them.
    if (agent == nullptr || stackController == nullptr || linkedInteractableItem == nullptr) {
        engine::Log::Error("Helper \"" + Object().Name() +
                           "\" needs a NavAgent and a stack on its object and a linkedInteractableItem");
    }
}

void FSMAgent::OnFirstFrame() {
    if (GameStatsController* stats = GameStatsController::Instance()) {
        // Subscribed before the reload, so that a speed reported by it reaches UpdateSpeed.
        stats->OnHelperSpeedValueChanged.Subscribe(
            GameStatsController::OnStatChangedEventHandler::CallbackType::Of<&FSMAgent::UpdateSpeed>(this));
        stats->ForceReloadStatState();
    }
    EvaluateSupplyRelevance();
}

void FSMAgent::OnFrame() {
    fsm.Update();
    if (rb != nullptr) {
        // Cleared after the machine's update, so velocity the body has picked up does not add to
        // the agent's walking.
        rb->velocity = engine::Vec3(0, 0, 0);
    }
}

int FSMAgent::RemainingFreeSlots() const {
    return linkedInteractableItem != nullptr ? linkedInteractableItem->GetRemainingJobTicksCount() : 0;
}

int FSMAgent::StackCapacity() const {
    return stackController != nullptr ? stackController->StackCapacity() : 0;
}

engine::Vec3 FSMAgent::PositionOf(const engine::Ref<engine::SceneObject>& point) const {
    // A missing point becomes the helper's own position, at distance 0 and so within
    // ARRIVAL_DISTANCE.
    return point != nullptr ? point->Node().Position() : Node().Position();
}

void FSMAgent::ChangeState(StateType stateType) {
    fsm.ChangeState(stateFactory->GetElement(stateType));
}

void FSMAgent::EvaluateSupplyRelevance() {
    fsm.Shutdown();
    StartRoutine(EvaluateSupplyRelevanceRoutine());
}

void FSMAgent::EnableDepositState() {
    fsm.Shutdown();
    StartRoutine(EnableDepositStateRoutine());
}

void FSMAgent::WaitForJob() {
    fsm.Shutdown();
    StartRoutine(WaitForJobRoutine());
}

engine::Routine FSMAgent::EnableDepositStateRoutine() {
    // The pause gives the supply area time to load; the helper then leaves whatever it carries.
    co_await framework::Yield_Utilities::Get(depositStateDelay);
    ChangeState(StateType::GoToDeposit);
}

engine::Routine FSMAgent::EvaluateSupplyRelevanceRoutine() {
    // Carrying 3 with room for 2 means the dumpster, without the delay; empty hands never do.
    if (RemainingFreeSlots() < currentStackItemCount) {
        ChangeState(StateType::GoToDumpster);
        co_return;
    }
    co_await framework::Yield_Utilities::Get(supplyStateDelay);
    // Room is read again after the pause. With capacity 4, room for 3 means idling and room for 4
    // means fetching.
    ChangeState(RemainingFreeSlots() < StackCapacity() ? StateType::GoToIdle : StateType::GoToSupply);
}

engine::Routine FSMAgent::WaitForJobRoutine() {
    // The same test that sent the helper to idle, so it waits until a full load fits. Room is
    // checked before the first wait.
    while (RemainingFreeSlots() < StackCapacity()) {
        co_await framework::Yield_Utilities::Get(JOB_CHECK_INTERVAL);
    }
    EvaluateSupplyRelevance();
}

void FSMAgent::UpdateSpeed(int /*level*/, UpgradeData data) {
    // A value of 3.9 gives speed 3, and one of 0.5 gives 0.
    const int speed = framework::Math_Utilities::TruncateToInt(data.data);
    if (agent != nullptr) {
        agent->speed = static_cast<float>(speed);
    }
    engine::Log::Info("Object " + Object().Name() + " - speed set to " + std::to_string(speed));
}

void FSMAgent::UpdateStackItemCount(int stackItemCount, int /*maxStackItemCount*/) {
    currentStackItemCount = stackItemCount;
}

void FSMAgent::ToggleWalkingAnimation(bool value) {
    if (animationController != nullptr) {
        animationController->ToggleWalking(value);
    }
}

}  // namespace game
