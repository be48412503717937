#include "app/autopilot/Errand.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot/StationView.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"

namespace app {

namespace {

// Added to every stay, for the frame or two an area takes to notice the player.
constexpr float SLACK = 1.0f;

bool IsFull(const game::PlayerStackController& player) {
    return player.StackItemCount() >= player.StackCapacity();
}

bool HoldsHose(const game::PlayerStackController& player) {
    const auto* hose = player.Object().Get<game::PlayerHoseController>();
    return hose != nullptr && hose->HoldsHose();
}

// The time one item takes at a supply: handed out, and made again when the stand refills itself.
float ItemTime(const game::GrabItemActivityBase& supply) {
    const auto* regenerative = dynamic_cast<const game::RegenerativeItemGrabArea*>(&supply);
    return supply.itemGrabInterval + (regenerative != nullptr ? regenerative->itemRegenerationInterval : 0);
}

bool IsFetched(const game::GrabItemActivityBase& supply, const game::PlayerStackController& player,
               game::StackItemType item, int count) {
    const bool standEmpty = dynamic_cast<const game::RegenerativeItemGrabArea*>(&supply) == nullptr &&
                            supply.linkedItemStand != nullptr &&
                            supply.linkedItemStand->StandAvailableItemsCount() == 0;
    return player.StackItemCount(item) >= count || IsFull(player) || standEmpty;
}

bool IsPoured(const game::FillFuelTankArea& area, const game::PlayerStackController& player) {
    return player.StackItemCount(game::StackItemType::FuelCanister) == 0 || area.fuelTank == nullptr ||
           area.fuelTank->IsFull();
}

bool IsDeposited(const game::DepositItemArea& area, const game::PlayerStackController& player) {
    return area.linkedItemStand == nullptr || area.linkedItemStand->IsFull() ||
           player.StackItemCount(area.linkedItemStand->StandItemType()) == 0;
}

}  // namespace

bool Errand::IsDone(const game::PlayerStackController& player) const {
    const engine::SceneObject* area = place.Get();
    if (area == nullptr || !area->IsActiveInScene()) {
        return true;
    }
    switch (kind) {
        case ErrandKind::TakeOffPart: {
            const auto* removal = area->Get<game::RemoveCarPartArea>();
            return removal == nullptr || !removal->isInteractable || IsFull(player);
        }
        case ErrandKind::PutOnPart: {
            const auto* install = area->Get<game::InstallCarPartArea>();
            return install == nullptr || !install->isInteractable ||
                   player.StackItemCount(install->installedItemType) == 0;
        }
        case ErrandKind::ThrowAway:
            return player.StackItemCount() == 0;
        case ErrandKind::Fetch: {
            const auto* supply = area->Get<game::GrabItemActivityBase>();
            return supply == nullptr || IsFetched(*supply, player, item, count);
        }
        case ErrandKind::Pour: {
            const auto* fill = area->Get<game::FillFuelTankArea>();
            return fill == nullptr || IsPoured(*fill, player);
        }
        case ErrandKind::TakeHose: {
            const auto* pickup = area->Get<game::HosePickupArea>();
            return pickup == nullptr || pickup->fuelJobPendingCount <= 0 || HoldsHose(player);
        }
        case ErrandKind::Refuel: {
            // A hose let go on the way (out of its reach) leaves the errand to its patience.
            const auto* refuel = area->Get<game::RefuelArea>();
            return refuel == nullptr || refuel->currentProgress >= 1;
        }
        case ErrandKind::ReturnHose:
            return !HoldsHose(player);
        case ErrandKind::Buy: {
            const auto* purchase = area->Get<game::PurchaseArea>();
            return purchase == nullptr || purchase->hasFired;
        }
        case ErrandKind::Deposit: {
            const auto* deposit = area->Get<game::DepositItemArea>();
            return deposit == nullptr || IsDeposited(*deposit, player);
        }
        case ErrandKind::Wait:
        case ErrandKind::Upgrade:
            break;
    }
    return true;
}

float Errand::Patience(const game::PlayerStackController& player) const {
    const engine::SceneObject* area = place.Get();
    if (area == nullptr) {
        return 0;
    }
    switch (kind) {
        case ErrandKind::Fetch:
            if (const auto* supply = area->Get<game::GrabItemActivityBase>()) {
                const int missing = std::max(0, count - player.StackItemCount(item));
                return game::GrabItemActivityBase::GRAB_START_DELAY +
                       static_cast<float>(missing) * ItemTime(*supply) + SLACK;
            }
            break;
        case ErrandKind::Pour:
            if (const auto* fill = area->Get<game::FillFuelTankArea>()) {
                const int canisters = player.StackItemCount(game::StackItemType::FuelCanister);
                return static_cast<float>(canisters) * 2 * fill->canisterExistenceDuration + SLACK;
            }
            break;
        case ErrandKind::Refuel:
            if (const auto* refuel = area->Get<game::RefuelArea>()) {
                const float steps =
                    std::ceil(std::max(0.0f, 1 - refuel->currentProgress) / refuel->fillValue);
                return steps * refuel->fillInterval + SLACK;
            }
            break;
        case ErrandKind::Buy:
            if (const auto* purchase = area->Get<game::PurchaseArea>()) {
                const int left = std::max(0, purchase->areaPrice - purchase->purchaseProgress);
                return static_cast<float>(left) * purchase->purchaseInterval + SLACK;
            }
            break;
        case ErrandKind::Deposit:
            if (const auto* deposit = area->Get<game::DepositItemArea>();
                deposit && deposit->linkedItemStand) {
                const int carried = player.StackItemCount(deposit->linkedItemStand->StandItemType());
                return static_cast<float>(carried) * deposit->itemDepositInterval + SLACK;
            }
            break;
        default:
            break;
    }
    // One move between the stack and the area, or the dumpster's throw.
    return game::StackControllerBase::DISPOSAL_DURATION + SLACK;
}

}  // namespace app
