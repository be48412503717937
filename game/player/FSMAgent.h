#pragma once

#include <memory>

#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/player/StateFactory.h"
#include "game/player/StateMachine.h"
#include "game/player/StateType.h"
#include "game/services/UpgradeData.h"

namespace engine {
class NavAgent;
class RigidBody;
}  // namespace engine

namespace game {

class HelperAnimationController;
class InteractableItemBase;
class StackControllerBase;

// A hired helper that keeps one target (a stand or a fuel tank) supplied: it walks between a
// supply point, a deposit point, an idle point and the dumpster, and the areas at those points do
// the loading and unloading. Walking is a state of its machine; between walks it stands without a
// state while one of its routines decides where to go next.
class FSMAgent : public engine::Component {
public:
    // Closer than this to its point, a walking helper has arrived.
    static constexpr float ARRIVAL_DISTANCE = 0.4f;
    // How often a helper at the idle point looks again for room at its target.
    static constexpr float JOB_CHECK_INTERVAL = 5.0f;

    engine::Ref<engine::SceneObject> itemSupplyPosition;
    engine::Ref<engine::SceneObject> itemDepositPosition;
    engine::Ref<engine::SceneObject> idlePosition;
    engine::Ref<engine::SceneObject> dumpsterPosition;
    engine::Ref<InteractableItemBase> linkedInteractableItem;
    float depositStateDelay = 0.75f;
    float supplyStateDelay = 0.75f;

    std::unique_ptr<StateFactory> stateFactory;
    StackControllerBase* stackController = nullptr;
    HelperAnimationController* animationController = nullptr;
    engine::RigidBody* rb = nullptr;
    int currentStackItemCount = 0;

    const StateMachine& Fsm() const { return fsm; }
    engine::NavAgent* Agent() const { return agent; }

    engine::Vec3 SupplyPosition() const { return PositionOf(itemSupplyPosition); }
    engine::Vec3 DepositPosition() const { return PositionOf(itemDepositPosition); }
    engine::Vec3 IdlePosition() const { return PositionOf(idlePosition); }
    engine::Vec3 DumpsterPosition() const { return PositionOf(dumpsterPosition); }
    // Room left at the target; none without a target.
    int RemainingFreeSlots() const;

    // Each stands the helper still (no state) and starts the routine of the same name.
    void EvaluateSupplyRelevance();
    void EnableDepositState();
    void WaitForJob();

    // Handler of the helper-speed stat: the agent walks at the whole part of the value.
    void UpdateSpeed(int level, UpgradeData data);
    // Handler of the stack's count-changed event.
    void UpdateStackItemCount(int stackItemCount, int maxStackItemCount);
    void ToggleWalkingAnimation(bool value);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Starts walking to where the state of `stateType` leads.
    void ChangeState(StateType stateType);
    engine::Routine EvaluateSupplyRelevanceRoutine();
    engine::Routine EnableDepositStateRoutine();
    engine::Routine WaitForJobRoutine();

    int StackCapacity() const;
    engine::Vec3 PositionOf(const engine::Ref<engine::SceneObject>& point) const;

    StateMachine fsm;
    engine::NavAgent* agent = nullptr;
};

}  // namespace game
