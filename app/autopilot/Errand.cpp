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
// One move between the stack and the area, or the dumpster's throw.
constexpr float ONE_MOVE = game::StackControllerBase::DISPOSAL_DURATION + SLACK;

// How the work an errand went for stands now: whether it is over, and the longest stay what is left
// of it can take.
struct Outlook {
    bool over = true;
    float patience = ONE_MOVE;
};

// An area without the component its errand works with has nothing to do with the player.
constexpr Outlook NOTHING_THERE{};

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

// One function per kind of errand, each reading the component of the errand's area it works with.

Outlook TakeOffPart(const engine::SceneObject& area, const game::PlayerStackController& player) {
    const auto* removal = area.Get<game::RemoveCarPartArea>();
    if (removal == nullptr) {
        return NOTHING_THERE;
    }
    return {!removal->isInteractable || IsFull(player), ONE_MOVE};
}

Outlook PutOnPart(const engine::SceneObject& area, const game::PlayerStackController& player) {
    const auto* install = area.Get<game::InstallCarPartArea>();
    if (install == nullptr) {
        return NOTHING_THERE;
    }
    return {!install->isInteractable || player.StackItemCount(install->installedItemType) == 0, ONE_MOVE};
}

// Until the player carries the count or cannot carry more, or a stand filled by deposits is empty.
Outlook Fetch(const engine::SceneObject& area, const Errand& errand,
              const game::PlayerStackController& player) {
    const auto* supply = area.Get<game::GrabItemActivityBase>();
    if (supply == nullptr) {
        return NOTHING_THERE;
    }
    const bool standEmpty = dynamic_cast<const game::RegenerativeItemGrabArea*>(supply) == nullptr &&
                            supply->linkedItemStand != nullptr &&
                            supply->linkedItemStand->StandAvailableItemsCount() == 0;
    const int carried = player.StackItemCount(errand.item);
    const int missing = std::max(0, errand.count - carried);
    return {carried >= errand.count || IsFull(player) || standEmpty,
            game::GrabItemActivityBase::GRAB_START_DELAY + static_cast<float>(missing) * ItemTime(*supply) +
                SLACK};
}

Outlook Pour(const engine::SceneObject& area, const game::PlayerStackController& player) {
    const auto* fill = area.Get<game::FillFuelTankArea>();
    if (fill == nullptr) {
        return NOTHING_THERE;
    }
    const int canisters = player.StackItemCount(game::StackItemType::FuelCanister);
    return {canisters == 0 || fill->fuelTank == nullptr || fill->fuelTank->IsFull(),
            static_cast<float>(canisters) * 2 * fill->canisterExistenceDuration + SLACK};
}

Outlook TakeHose(const engine::SceneObject& area, const game::PlayerStackController& player) {
    const auto* pickup = area.Get<game::HosePickupArea>();
    if (pickup == nullptr) {
        return NOTHING_THERE;
    }
    return {pickup->fuelJobPendingCount <= 0 || HoldsHose(player), ONE_MOVE};
}

// A hose let go on the way (out of its reach) leaves the errand to its patience.
Outlook Refuel(const engine::SceneObject& area) {
    const auto* refuel = area.Get<game::RefuelArea>();
    if (refuel == nullptr) {
        return NOTHING_THERE;
    }
    const float steps = std::ceil(std::max(0.0f, 1 - refuel->currentProgress) / refuel->fillValue);
    return {refuel->currentProgress >= 1, steps * refuel->fillInterval + SLACK};
}

Outlook Buy(const engine::SceneObject& area) {
    const auto* purchase = area.Get<game::PurchaseArea>();
    if (purchase == nullptr) {
        return NOTHING_THERE;
    }
    const int left = std::max(0, purchase->areaPrice - purchase->purchaseProgress);
    return {purchase->hasFired, static_cast<float>(left) * purchase->purchaseInterval + SLACK};
}

Outlook Deposit(const engine::SceneObject& area, const game::PlayerStackController& player) {
    const auto* deposit = area.Get<game::DepositItemArea>();
    if (deposit == nullptr || deposit->linkedItemStand == nullptr) {
        return NOTHING_THERE;
    }
    const int carried = player.StackItemCount(deposit->linkedItemStand->StandItemType());
    return {deposit->linkedItemStand->IsFull() || carried == 0,
            static_cast<float>(carried) * deposit->itemDepositInterval + SLACK};
}

// The one place that says what each kind of errand waits for. A wait, which has no area, lasts its
// own time; an upgrade is a tap, not a stay.
Outlook OutlookOf(const Errand& errand, const engine::SceneObject& area,
                  const game::PlayerStackController& player) {
    switch (errand.kind) {
        case ErrandKind::TakeOffPart:
            return TakeOffPart(area, player);
        case ErrandKind::PutOnPart:
            return PutOnPart(area, player);
        case ErrandKind::ThrowAway:
            return {player.StackItemCount() == 0, ONE_MOVE};
        case ErrandKind::Fetch:
            return Fetch(area, errand, player);
        case ErrandKind::Pour:
            return Pour(area, player);
        case ErrandKind::TakeHose:
            return TakeHose(area, player);
        case ErrandKind::Refuel:
            return Refuel(area);
        case ErrandKind::ReturnHose:
            return {!HoldsHose(player), ONE_MOVE};
        case ErrandKind::Buy:
            return Buy(area);
        case ErrandKind::Deposit:
            return Deposit(area, player);
        case ErrandKind::Wait:
        case ErrandKind::Upgrade:
            break;
    }
    return NOTHING_THERE;
}

}  // namespace

bool Errand::IsDone(const game::PlayerStackController& player) const {
    const engine::SceneObject* area = place.Get();
    return area == nullptr || !area->IsActiveInScene() || OutlookOf(*this, *area, player).over;
}

float Errand::Patience(const game::PlayerStackController& player) const {
    const engine::SceneObject* area = place.Get();
    return area != nullptr ? OutlookOf(*this, *area, player).patience : 0;
}

}  // namespace app
