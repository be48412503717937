#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/player/StackControllerBase.h"

namespace game {

class PlayerStateController;

// The player's stack: follows the stack-capacity stat, refuses items while the hose is held,
// vibrates on every moved item and shows a marker while it is full.
class PlayerStackController : public StackControllerBase {
public:
    // Where purchase areas launch cash blocks from.
    engine::Ref<engine::SceneObject> cashBlockOrigin;
    // Shown over the player while the stack is full.
    engine::Ref<engine::SceneObject> maxCapacityPopup;
    PlayerStateController* playerStateController = nullptr;

    engine::Vec3 CashBlockOriginPosition() const;

    bool TryRegisterStackedItem(StackItem& stackItem) override;
    bool TryVibrate() override;
    std::string_view HolderName() const override { return "player"; }
    void ManageCapacityPopup(int currentStackItemCount, int maxStackItemCount);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
