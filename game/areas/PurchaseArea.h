#pragma once

#include <string>
#include <vector>

#include "engine/level/types/LevelCallbackList.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/TweenTransitionData.h"
#include "game/areas/IPurchaseAreaPopup.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/PlayerStackController.h"
#include "game/services/ISaving.h"
#include "game/services/IUnlockableArea.h"

namespace game {

// A patch of ground with a price. The player standing on it pays gold in, one coin per interval,
// with a cash block flying for every two coins; once the price is paid the area switches its
// targets on and its replaced objects off, announces the unlock and deactivates itself. The paid
// gold is kept per area across runs, so a purchase may take several visits.
class PurchaseArea : public InteractableAreaBase<PlayerStackController>,
                     public IUnlockableArea,
                     public ISaving {
public:
    inline static const std::string UNLOCKABLE_AREA_PROGRESS_PREFS_KEY_PREFIX = "UnlockableAreaProgress_";
    static constexpr float CASH_BLOCK_JUMP_POWER = 2.5f;
    static constexpr float CASH_BLOCK_JUMP_DURATION = 0.75f;
    static constexpr float PURCHASED_OBJECT_POP_DURATION = 0.5f;

    // The area's number in its save key; distinct per area.
    int purchaseAreaIndex = 0;
    int areaPrice = 100;
    std::vector<engine::Ref<engine::SceneObject>> purchaseTargets;
    std::vector<engine::Ref<engine::SceneObject>> replacedObjects;
    // Called once when the purchase completes, after AreaUnlocked has been announced.
    engine::types::LevelCallbackList OnAreaPurchased;
    engine::Ref<engine::SceneObject> areaOutline;
    // The outline's scale while nobody stands on it (start) and while the player does (end).
    framework::TweenTransitionData<float> areaOutlineTransitionData;
    bool useTweenForPurchasedObjects = true;
    engine::Ref<engine::SceneObject> cashBlockDestination;
    float purchaseInterval = 0.1f;
    int purchaseProgress = 0;
    engine::Ref<IPurchaseAreaPopup> linkedPurchaseAreaPopup;
    engine::RoutineHandle purchaseTask;
    bool hasFired = false;

    int PurchaseAreaIndex() const { return purchaseAreaIndex; }

    void Interact(PlayerStackController& player) override;
    void StopInteraction(PlayerStackController& player) override;

    bool IsUnlocked() const override { return isUnlocked_; }
    void SetIsUnlocked(bool isUnlocked) override { isUnlocked_ = isUnlocked; }
    // Bought without payment, animation or announcement. Safe before the area's own creation.
    void Unlock() override;
    // The not-bought look of the targets; the bought flag, the paid gold and the area stay.
    void Lock() override;
    // The same as Lock, for callback lists in level data.
    void DisablePurchaseTarget() { Lock(); }

    void SaveData() override;
    void LoadData() override;

    std::string ProgressKey() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::Routine PurchaseRoutine(engine::Ref<PlayerStackController> player);
    void TickProgress(PlayerStackController* player);
    void GenerateCashBlock(PlayerStackController& player);
    void CompletePurchase();
    void EnablePurchaseTargets(bool isInstant);
    void ScaleOutline(float scale);

    bool isUnlocked_ = false;
};

}  // namespace game
