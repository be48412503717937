#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/areas/IPurchaseAreaPopup.h"
#include "ui/world/WorldUIObjectBase.h"

namespace game {

// The popup over a purchase area: the gold paid in so far and the price.
class PurchaseAreaPopup : public WorldUIObjectBase, public IPurchaseAreaPopup {
public:
    engine::Ref<engine::Text> currentProgressText;
    engine::Ref<engine::Text> targetProgressText;

    void ChangeProgress(int currentProgress, int targetProgress) override;
    void SetPosition(const engine::Vec3& worldPosition) override {
        WorldUIObjectBase::SetPosition(worldPosition);
    }
    void ToggleSelfScale(bool value) override { WorldUIObjectBase::ToggleSelfScale(value); }
};

}  // namespace game
