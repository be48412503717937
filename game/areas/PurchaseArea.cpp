/*
 * Sells an area coin by coin. Entering starts a routine that trades one gold for one point of
 * progress, and each point is saved and shown on a pooled popup. When progress reaches the price,
 * either the routine or the player's exit calls CompletePurchase, with hasFired keeping the two
 * from both doing it. Unlock is a separate path that switches the targets without payment or
 * events. Progress is loaded on creation, before the first frame decides whether a popup is
 * needed.
 */
#include "game/areas/PurchaseArea.h"

#include "engine/tween/Tween.h"
#include "framework/core/Yield_Utilities.h"
#include "framework/events/AreaUnlockedData.h"
#include "framework/events/EventController.h"
#include "framework/pooling/PoolController.h"
#include "game/services/GameStatsController.h"
#include "game/services/PlayEvents.h"
#include "game/services/PrefsWrapper.h"
#include "game/services/SavedInt.h"
#include "game/services/VibrationController.h"

namespace game {

std::string PurchaseArea::ProgressKey() const {
    // Index 3 gives "UnlockableAreaProgress_3"; changing the prefix or an area's index orphans its
    // saved gold.
    return UNLOCKABLE_AREA_PROGRESS_PREFS_KEY_PREFIX + std::to_string(purchaseAreaIndex);
}

void PurchaseArea::OnCreate() {
    LoadData();
}

void PurchaseArea::OnFirstFrame() {
    // An area already paid in full takes no popup from the pool, so the other methods must cope
    // with an empty popup reference.
    if (purchaseProgress == areaPrice) {
        return;
    }
    framework::PoolController* pool = framework::PoolController::Instance();
    engine::SceneObject* popupObject =
        pool != nullptr ? pool->GetPooledElement(framework::PooledObjectType::PurchaseAreaPopup) : nullptr;
    linkedPurchaseAreaPopup = popupObject != nullptr ? popupObject->Get<IPurchaseAreaPopup>() : nullptr;
    if (linkedPurchaseAreaPopup) {
        // Saved progress is set before the popup is activated, so it does not appear with another
        // area's numbers.
        linkedPurchaseAreaPopup->ChangeProgress(purchaseProgress, areaPrice);
        popupObject->SetActive(true);
    }
}

void PurchaseArea::OnFrame() {
    if (linkedPurchaseAreaPopup) {
        linkedPurchaseAreaPopup->SetPosition(Node().Position());
    }
}

void PurchaseArea::OnEnabled() {
    if (linkedPurchaseAreaPopup) {
        linkedPurchaseAreaPopup->ToggleSelfScale(true);
    }
}

void PurchaseArea::OnDisabled() {
    if (linkedPurchaseAreaPopup) {
        linkedPurchaseAreaPopup->ToggleSelfScale(false);
    }
}

void PurchaseArea::OnDestroyed() {
    SaveData();
}

void PurchaseArea::Interact(PlayerStackController& player) {
    ScaleOutline(areaOutlineTransitionData.endValue);
    purchaseTask = StartRoutine(PurchaseRoutine(&player));
    if (VibrationController* vibration = VibrationController::Instance()) {
        vibration->VibrateMedium();
    }
}

void PurchaseArea::StopInteraction(PlayerStackController& /*player*/) {
    ScaleOutline(areaOutlineTransitionData.startValue);
    if (purchaseTask) {
        StopRoutine(purchaseTask);
    }
    // Leaving between the last coin and the routine's next step still completes the purchase.
    if (purchaseProgress >= areaPrice && !hasFired) {
        // The stopped routine can no longer do this itself. For example, the 100th coin of 100 is
        // paid and the player leaves during the wait that follows.
        CompletePurchase();
    }
}

void PurchaseArea::ScaleOutline(float scale) {
    if (areaOutline) {
        engine::Tween::Scale(areaOutline->Node(), scale, areaOutlineTransitionData.transitionDuration);
    }
}

engine::Routine PurchaseArea::PurchaseRoutine(engine::Ref<PlayerStackController> player) {
    if (purchaseProgress >= areaPrice || hasFired) {
        co_return;
    }
    while (!hasFired) {
        // Checked at the top of each pass, so completion comes one purchaseInterval after the last
        // coin.
        if (purchaseProgress >= areaPrice) {
            CompletePurchase();
            co_return;
        }
        // Without gold the routine keeps retrying every interval.
        GameStatsController* stats = GameStatsController::Instance();
        // Progress moves only after the gold was really taken, which keeps the two in step.
        if (stats != nullptr && stats->TryChangeGoldCount(-1, "area")) {
            TickProgress(player.Get());
        }
        // Waiting on both outcomes paces the payment: at 0.1 seconds a coin, a price of 100 takes
        // about 10 seconds.
        co_await framework::Yield_Utilities::Get(purchaseInterval);
    }
}

void PurchaseArea::TickProgress(PlayerStackController* player) {
    const int oldProgress = purchaseProgress;
    purchaseProgress += 1;
    // Written with the coin, in the frame's transaction that also writes the gold: a run that
    // ends in between loses or doubles no gold.
    SaveData();
    // Tests the count before this coin, so blocks fly on the 2nd, 4th and 6th coin: 50 blocks for
    // a price of 100. The parity carries over between visits because progress is saved.
    if (oldProgress % 2 != 0 && player != nullptr) {
        GenerateCashBlock(*player);
    }
    if (linkedPurchaseAreaPopup) {
        linkedPurchaseAreaPopup->ChangeProgress(purchaseProgress, areaPrice);
    }
}

void PurchaseArea::GenerateCashBlock(PlayerStackController& player) {
    framework::PoolController* pool = framework::PoolController::Instance();
    engine::SceneObject* block =
        pool != nullptr ? pool->GetPooledElement(framework::PooledObjectType::CashBlock) : nullptr;
    // An exhausted pool only means that no block flies for this coin.
    if (block == nullptr) {
        return;
    }
    engine::SceneNode* parent = block->Node().Parent();
    // Remembered before the block is moved under the player, so that it can go back to its old
    // parent after the flight.
    const engine::Ref<engine::SceneObject> home = parent != nullptr ? &parent->Object() : nullptr;
    engine::SceneNode& node = block->Node();
    node.SetParent(&player.Node());
    node.SetPosition(player.CashBlockOriginPosition());
    node.SetEuler(World().Random().InsideUnitSphere() * 90.0f);
    block->SetActive(true);
    // Without a set destination the block lands on the area itself.
    const engine::Vec3 destination =
        cashBlockDestination ? cashBlockDestination->Node().Position() : Node().Position();
    engine::Tween::Jump(node, destination, CASH_BLOCK_JUMP_POWER, 1, CASH_BLOCK_JUMP_DURATION)
        .WhenCompleted([flying = engine::Ref<engine::SceneObject>(block), home] {
            // The block is held by reference and checked, since it may be gone when the jump ends.
            // Deactivating it comes last, once it is back under its old parent.
            if (flying) {
                flying->Node().SetParent(home ? &home->Node() : nullptr);
                flying->SetActive(false);
            }
        });
}

void PurchaseArea::CompletePurchase() {
    // Both flags are set before any event goes out, so a listener that looks at this area, or an
    // exit caused by the shutdown below, finds the purchase already done.
    hasFired = true;
    isUnlocked_ = true;
    EnablePurchaseTargets(false);
    std::vector<engine::SceneObject*> targets;
    for (const auto& target : purchaseTargets) {
        targets.push_back(target.Get());
    }
    PlayEvents::Of(World()).Raise(
        "area_unlocked", {{"index", purchaseAreaIndex}, {"name", Object().Name()}, {"price", areaPrice}});
    framework::EventController::TriggerEvent(framework::ObservedEventType::AreaUnlocked,
                                             framework::AreaUnlockedData(std::move(targets)));
    OnAreaPurchased.Invoke();
    // Deactivation comes last, after the targets are on and both announcements were made.
    Object().SetActive(false);
}

void PurchaseArea::EnablePurchaseTargets(bool isInstant) {
    // Replaced objects go off before targets come on, so an object in both lists ends up active.
    for (const auto& replaced : replacedObjects) {
        if (replaced) {
            replaced->SetActive(false);
        }
    }
    for (const auto& target : purchaseTargets) {
        if (target) {
            target->SetActive(true);
        }
    }
    if (isInstant || !useTweenForPurchasedObjects) {
        return;
    }
    for (const auto& target : purchaseTargets) {
        if (target) {
            engine::SceneNode& node = target->Node();
            // The authored scale is read before it is zeroed, as it is the end value of the pop
            // animation.
            const engine::Vec3 scale = node.LocalScale();
            node.SetLocalScale({0, 0, 0});
            engine::Tween::Scale(node, scale, PURCHASED_OBJECT_POP_DURATION)
                .WithEase(engine::Ease::OutBounce);
        }
    }
}

void PurchaseArea::Unlock() {
    // A repeated call does nothing, so targets that were switched off since then stay off.
    if (isUnlocked_) {
        return;
    }
    isUnlocked_ = true;
    Object().SetActive(false);
    EnablePurchaseTargets(true);
}

void PurchaseArea::Lock() {
    // The reverse of EnablePurchaseTargets: here an object in both lists ends up inactive.
    for (const auto& replaced : replacedObjects) {
        if (replaced) {
            replaced->SetActive(true);
        }
    }
    for (const auto& target : purchaseTargets) {
        if (target) {
            target->SetActive(false);
        }
    }
}

void PurchaseArea::SaveData() {
    PrefsWrapper::SetInt(ProgressKey(), purchaseProgress);
}

void PurchaseArea::LoadData() {
    purchaseProgress = SavedInt::Read(ProgressKey());
}

}  // namespace game
