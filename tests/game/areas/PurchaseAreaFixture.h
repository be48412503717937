/*
 * Sets up purchase areas with what they need to run: a pool that hands out fake popups and
 * countable cash blocks, a player and gold. A test makes an inactive area, adjusts it, activates
 * it and then moves the player in and out. The popup fake stores the last values it was given, and
 * the blocks count their activations, which is how the tests see flights that are already over.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/ComponentTypes.h"
#include "framework/pooling/PoolController.h"
#include "game/areas/IPurchaseAreaPopup.h"
#include "game/areas/PurchaseArea.h"
#include "tests/game/areas/AreaFixture.h"

namespace game::test_support {

// The popup as the area drives it.
class FakePurchasePopup : public engine::Component, public IPurchaseAreaPopup {
public:
    // -1 means the area has not reported yet, as 0 is a real progress.
    int current = -1;
    int target = -1;
    engine::Vec3 position{0, 0, 0};
    bool shown = true;

    void ChangeProgress(int currentProgress, int targetProgress) override {
        current = currentProgress;
        target = targetProgress;
    }
    void SetPosition(const engine::Vec3& worldPosition) override { position = worldPosition; }
    void ToggleSelfScale(bool value) override { shown = value; }
};

// Counts how often it was switched on.
class ActivationCounter : public engine::Component {
public:
    int activations = 0;

protected:
    void OnEnabled() override { ++activations; }
};

// Purchase areas with a pool of popups and cash blocks and a player with gold.
class PurchaseAreaFixture : public AreaFixture {
protected:
    static constexpr int POPUPS = 4;
    static constexpr int CASH_BLOCKS = 60;

    framework::PoolController* pool = nullptr;
    engine::SceneObject* cashBlocks = nullptr;
    Player player;

    void SetUp() override {
        AreaFixture::SetUp();
        world.ComponentTypes().Register<FakePurchasePopup>("FakePurchasePopup");
        world.ComponentTypes().Register<ActivationCounter>("ActivationCounter");
        cashBlocks = &Object("CashBlocks");
        // The pool stays inactive until its entries are complete, because activating it makes the
        // objects.
        engine::SceneObject& poolObject = Object("Pool");
        poolObject.SetActive(false);
        pool = &poolObject.Add<framework::PoolController>();
        // An entry's place is the number of its pooled type, by which `CashBlockPool` asks for the
        // blocks. Entry 0 is left without an object.
        pool->itemsToPool.resize(3);
        engine::SceneObject& popup = world.CreateTemplateObject("PurchaseAreaPopup");
        popup.Add<FakePurchasePopup>();
        pool->itemsToPool[1].pooledObject = &popup;
        pool->itemsToPool[1].pooledAmount = POPUPS;
        engine::SceneObject& block = world.CreateTemplateObject("CashBlock");
        block.Add<ActivationCounter>();
        pool->itemsToPool[2].pooledObject = &block;
        pool->itemsToPool[2].pooledAmount = CASH_BLOCKS;
        // Blocks that have landed return under this object.
        pool->itemsToPool[2].parent = cashBlocks;
        poolObject.SetActive(true);
        // Making the pool switched every block on and off once.
        for (const auto& element : CashBlockPool()) {
            element->Get<ActivationCounter>()->activations = 0;
        }
        // The player starts outside, so no area is entered before a test calls `Enter`.
        player = MakePlayer(OUTSIDE);
    }

    // Adds to the gold already there instead of setting it.
    void GiveGold(int gold) { GameStatsController::Instance()->TryChangeGoldCount(gold); }
    int Gold() const { return GameStatsController::Instance()->statsState.goldCount; }

    // An area at `position` whose single target and replaced object are made beside it, left
    // inactive so that the test can set it up before its creation.
    PurchaseArea& MakeArea(int index, int price, const engine::Vec3& position = {0, 0, 0}) {
        PurchaseArea& area = Area<PurchaseArea>(position, {2, 2, 2}, "PurchaseArea");
        // Index and price have to be in place before activation, when the area reads its saved
        // progress under that index.
        area.purchaseAreaIndex = index;
        area.areaPrice = price;
        engine::SceneObject& target = Object("Stand");
        // A scale other than 1 lets a test tell the target's own scale from a default one.
        target.Node().SetLocalScale({2, 2, 2});
        target.SetActive(false);
        // Added while the target is inactive, so the count is still 0 when the purchase switches
        // it on.
        target.Add<ActivationCounter>();
        area.purchaseTargets.emplace_back(&target);
        area.replacedObjects.emplace_back(&Object("Fence"));
        area.areaOutline = &Object("Outline", &area.Node());
        area.areaOutlineTransitionData = {1, 1.2f, 0.2f};
        area.cashBlockDestination = &Object("Till", &area.Node());
        // The till stands one unit above the area and moves with it: for an area at (4, 0, 0)
        // blocks land at (4, 1, 0).
        area.cashBlockDestination->Node().SetLocalPosition({0, 1, 0});
        return area;
    }

    // Gives null for an area without a popup, such as one that is already paid in full.
    FakePurchasePopup* PopupOf(const PurchaseArea& area) const {
        return dynamic_cast<FakePurchasePopup*>(area.linkedPurchaseAreaPopup.Get());
    }

    const framework::PoolingObjectBase::Pool& CashBlockPool() const {
        return pool->GetAllPooledObjects(static_cast<int>(framework::PooledObjectType::CashBlock));
    }

    // Cash blocks that have flown so far.
    int FlownCashBlocks() const {
        // Adds up activations rather than active blocks, so blocks that are back in the pool
        // count, and a reused one counts once per flight.
        int flown = 0;
        for (const auto& block : CashBlockPool()) {
            flown += block->Get<ActivationCounter>()->activations;
        }
        return flown;
    }

    // The one frame is needed for the area to notice the player, and it already pays the first
    // coin.
    void Enter(const PurchaseArea& area) {
        PlaceAt(*player.object, area.Node().Position());
        Frames(1);
    }
    void Leave() {
        PlaceAt(*player.object, OUTSIDE);
        Frames(1);
    }
};

}  // namespace game::test_support
