#include "app/autopilot/ErrandChooser.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <glm/geometric.hpp>

#include "app/autopilot/Footprint.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/FuelTank.h"
#include "game/areas/GrabItemActivityBase.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/HoseReleaseArea.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"
#include "ui/screen/UpgradeButton.h"

namespace app {

namespace {

// Far enough beyond the hose's reach that the player's body has left it.
constexpr float OUT_OF_REACH = 1.0f;
// Fuel counted in float steps of a twentieth.
constexpr float FUEL_TOLERANCE = 1e-4f;
// How far the player's body reaches into an area it must stand in, at the least.
constexpr float OVERLAP_DEPTH = 0.1f;

Errand At(ErrandKind kind, const engine::Component& area, const StationView& view) {
    Errand errand;
    errand.kind = kind;
    errand.place = &area.Object();
    errand.spot = view.SpotIn(area.Object());
    errand.stepOut = view.StepOutOf(area.Object());
    return errand;
}

// The hose's tank, through the pickup's nozzle.
game::FuelTank* TankOf(const game::HosePickupArea& pickup) {
    return pickup.hoseHandle != nullptr ? pickup.hoseHandle->linkedTank.Get() : nullptr;
}

// The pickup that hands the hose over now: a refuel job waits for it.
const game::HosePickupArea* ReadyPickup(const StationView& view) {
    for (const game::HosePickupArea* pickup : view.hosePickups) {
        if (pickup->fuelJobPendingCount > 0) {
            return pickup;
        }
    }
    return nullptr;
}

}  // namespace

Errand ErrandChooser::Next() const {
    if (view_.player == nullptr) {
        return {};
    }
    const std::optional<Errand> errand = view_.HoldsHose() ? WithHose() : FirstThatApplies();
    return errand ? *errand : WaitOutside();
}

std::optional<Errand> ErrandChooser::FirstThatApplies() const {
    using Rule = std::optional<Errand> (ErrandChooser::*)() const;
    constexpr std::array<Rule, 9> RULES = {
        &ErrandChooser::Buy,         &ErrandChooser::Upgrade,       &ErrandChooser::PutOnPart,
        &ErrandChooser::TakeOffPart, &ErrandChooser::FetchParts,    &ErrandChooser::Refuel,
        &ErrandChooser::SupplyFuel,  &ErrandChooser::ThrowOldParts, &ErrandChooser::StockStand};
    for (const Rule rule : RULES) {
        if (std::optional<Errand> errand = (this->*rule)()) {
            return errand;
        }
    }
    return std::nullopt;
}

// Nothing can be carried meanwhile: refuel while the tank has the fuel for it, else give the hose
// back by walking out of its reach.
std::optional<Errand> ErrandChooser::WithHose() const {
    const game::HoseReleaseArea* reach = view_.Nearest(view_.hoseReleases);
    const std::optional<Footprint> footprint =
        reach != nullptr ? Footprint::Of(reach->Object()) : std::nullopt;
    if (std::optional<Errand> refuel = RefuelWithin(footprint, view_.hose->CurrentFuelTank())) {
        return refuel;
    }
    if (!footprint) {
        return std::nullopt;
    }
    Errand errand = At(ErrandKind::ReturnHose, *reach, view_);
    errand.spot = footprint->NearestOutside(view_.PlayerSpot(), OUT_OF_REACH);
    errand.stepOut.reset();
    return errand;
}

// The nearest refuel area that the tank has the fuel for, with a spot where the player is in it and
// still in the hose's reach.
std::optional<Errand> ErrandChooser::RefuelWithin(const std::optional<Footprint>& reach,
                                                  const game::FuelTank* tank) const {
    const float body = view_.BodyRadius() - OVERLAP_DEPTH;
    std::optional<Errand> nearest;
    for (const game::RefuelArea* refuel : view_.refuels) {
        if (!HasFuelFor(tank, *refuel)) {
            continue;
        }
        Errand errand = At(ErrandKind::Refuel, *refuel, view_);
        const std::optional<Footprint> area = Footprint::Of(refuel->Object());
        if (reach && area) {
            const std::optional<Footprint> both = reach->Widened(body).Overlap(area->Widened(body));
            if (!both) {
                continue;
            }
            errand.spot = view_.SpotIn(*both);
            errand.within = reach->Widened(body);
        }
        if (!nearest || glm::distance(errand.spot, view_.PlayerSpot()) <
                            glm::distance(nearest->spot, view_.PlayerSpot())) {
            nearest = errand;
        }
    }
    return nearest;
}

// Out of the area the player stands in, so that it does not go on serving the player meanwhile.
Errand ErrandChooser::WaitOutside() const {
    Errand errand;
    errand.spot = view_.PlayerSpot();
    for (const engine::SceneObject* area : view_.AreaObjects()) {
        if (const std::optional<glm::vec2> out = view_.StepOutOf(*area)) {
            errand.spot = *out;
            break;
        }
    }
    return errand;
}

// The cheapest of what the gold pays in full: a purchase is worth more than any car, and with
// two or three car slots there is always a car to serve.
std::optional<Errand> ErrandChooser::Buy() const {
    // In 64 bits: the progress comes from the save and may be anything an int holds.
    const auto left = [](const game::PurchaseArea* area) {
        return std::int64_t{area->areaPrice} - area->purchaseProgress;
    };
    const game::PurchaseArea* cheapest = nullptr;
    for (const game::PurchaseArea* area : view_.purchases) {
        if (left(area) <= view_.gold && (cheapest == nullptr || left(area) < left(cheapest))) {
            cheapest = area;
        }
    }
    if (cheapest == nullptr) {
        return std::nullopt;
    }
    return At(ErrandKind::Buy, *cheapest, view_);
}

// The cheapest upgrade the gold pays, once no purchase area is to be paid in full: the areas come
// first, since they bring the cars and the helpers. The helpers' upgrades wait for a helper to be
// bought; of two at the same price the one higher on the panel.
std::optional<Errand> ErrandChooser::Upgrade() const {
    const game::UpgradeButton* cheapest = nullptr;
    for (const game::UpgradeButton* button : view_.upgrades) {
        const bool useful = button->linkedStat == game::GameStatType::StackCapacity || view_.helpers > 0;
        const int price = button->CurrentUpgradeGoldCost();
        if (useful && !button->isMaxLevel && price <= view_.gold &&
            (cheapest == nullptr || price < cheapest->CurrentUpgradeGoldCost())) {
            cheapest = button;
        }
    }
    if (cheapest == nullptr) {
        return std::nullopt;
    }
    Errand errand;
    errand.kind = ErrandKind::Upgrade;
    errand.place = &cheapest->Object();
    errand.spot = view_.PlayerSpot();
    return errand;
}

std::optional<Errand> ErrandChooser::PutOnPart() const {
    const auto fits = [&](const game::InstallCarPartArea& install) {
        return view_.Carried(install.installedItemType) > 0;
    };
    if (game::InstallCarPartArea* install = view_.Nearest(view_.installs, fits)) {
        return At(ErrandKind::PutOnPart, *install, view_);
    }
    return std::nullopt;
}

// A full stack is emptied first.
std::optional<Errand> ErrandChooser::TakeOffPart() const {
    game::RemoveCarPartArea* removal = view_.Nearest(view_.removals);
    if (removal == nullptr) {
        return std::nullopt;
    }
    if (view_.FreeRoom() == 0) {
        return MakeRoom();
    }
    return At(ErrandKind::TakeOffPart, *removal, view_);
}

// For the part of the nearest open install area that has a supply, as many as the open areas
// of that part take.
std::optional<Errand> ErrandChooser::FetchParts() const {
    const game::InstallCarPartArea* nearest =
        view_.Nearest(view_.installs, [&](const game::InstallCarPartArea& install) {
            return view_.SupplyOf(install.installedItemType) != nullptr;
        });
    if (nearest == nullptr) {
        return std::nullopt;
    }
    const game::StackItemType part = nearest->installedItemType;
    const auto open = std::count_if(view_.installs.begin(), view_.installs.end(),
                                    [&](const auto* install) { return install->installedItemType == part; });
    return FetchFor(part, static_cast<int>(open) - view_.Carried(part));
}

// With empty hands at a pickup whose hose reaches a tank with the fuel for the nearest refuel.
std::optional<Errand> ErrandChooser::Refuel() const {
    const game::HosePickupArea* pickup = ReadyPickup(view_);
    const game::RefuelArea* refuel = view_.Nearest(view_.refuels);
    if (pickup == nullptr || refuel == nullptr || !HasFuelFor(TankOf(*pickup), *refuel)) {
        return std::nullopt;
    }
    if (view_.player->StackItemCount() > 0) {
        return MakeRoom();
    }
    return At(ErrandKind::TakeHose, *pickup, view_);
}

// Canisters for a tank below its low mark that no helper keeps supplied, or short of what a
// waiting refuel needs.
std::optional<Errand> ErrandChooser::SupplyFuel() const {
    for (const game::FillFuelTankArea* fill : view_.fillAreas) {
        const game::FuelTank& tank = *fill->fuelTank;
        const bool low = tank.currentFillValue < tank.tankCapacity * LOW_TANK_SHARE && !view_.IsTended(&tank);
        const bool shortForRefuel = !view_.refuels.empty() && tank.currentFillValue < FuelWanted();
        if (tank.IsFull() || !(low || shortForRefuel) || view_.FillAreaOf(&tank) == nullptr) {
            continue;
        }
        if (view_.Carried(game::StackItemType::FuelCanister) > 0) {
            return At(ErrandKind::Pour, *fill, view_);
        }
        return FetchFor(game::StackItemType::FuelCanister, std::max(1, tank.GetRemainingJobTicksCount()));
    }
    return std::nullopt;
}

// Once nothing is left to take off.
std::optional<Errand> ErrandChooser::ThrowOldParts() const {
    if (view_.CarriesOldParts() && view_.removals.empty()) {
        return MakeRoom();
    }
    return std::nullopt;
}

// A deposit stand with room and without a helper, filled from a supply elsewhere.
std::optional<Errand> ErrandChooser::StockStand() const {
    for (const game::DepositItemArea* deposit : view_.deposits) {
        const game::StackItemStand& stand = *deposit->linkedItemStand;
        if (stand.IsFull() || view_.IsTended(&stand)) {
            continue;
        }
        if (view_.Carried(stand.StandItemType()) > 0) {
            return DepositAt(*deposit);
        }
        if (std::optional<Errand> fetch =
                FetchFor(stand.StandItemType(), stand.GetRemainingJobTicksCount(), &stand)) {
            return fetch;
        }
    }
    return std::nullopt;
}

std::optional<Errand> ErrandChooser::FetchFor(game::StackItemType item, int wanted,
                                              const game::StackItemStand* besides) const {
    game::GrabItemActivityBase* supply = view_.SupplyOf(item, besides);
    if (supply == nullptr || wanted <= 0) {
        return std::nullopt;
    }
    if (view_.FreeRoom() == 0) {
        return MakeRoom();
    }
    Errand errand = At(ErrandKind::Fetch, *supply, view_);
    errand.item = item;
    errand.count = view_.Carried(item) + std::min(wanted, view_.FreeRoom());
    return errand;
}

// Carried items go where they are of use, a deposit stand or a fuel tank with room; the rest
// into the dumpster.
std::optional<Errand> ErrandChooser::MakeRoom() const {
    for (const game::DepositItemArea* deposit : view_.deposits) {
        const game::StackItemStand& stand = *deposit->linkedItemStand;
        if (!stand.IsFull() && view_.Carried(stand.StandItemType()) > 0) {
            return DepositAt(*deposit);
        }
    }
    if (view_.Carried(game::StackItemType::FuelCanister) > 0) {
        for (const game::FillFuelTankArea* fill : view_.fillAreas) {
            if (!fill->fuelTank->IsFull()) {
                return At(ErrandKind::Pour, *fill, view_);
            }
        }
    }
    return ThrowAway();
}

Errand ErrandChooser::DepositAt(const game::DepositItemArea& deposit) const {
    Errand errand = At(ErrandKind::Deposit, deposit, view_);
    errand.item = deposit.linkedItemStand->StandItemType();
    return errand;
}

std::optional<Errand> ErrandChooser::ThrowAway() const {
    if (game::DumpsterArea* dumpster = view_.Nearest(view_.dumpsters)) {
        return At(ErrandKind::ThrowAway, *dumpster, view_);
    }
    return std::nullopt;
}

bool ErrandChooser::HasFuelFor(const game::FuelTank* tank, const game::RefuelArea& refuel) const {
    if (tank == nullptr || tank->currentFillValue <= 0) {
        return false;
    }
    return tank->currentFillValue >= 1 - refuel.currentProgress - FUEL_TOLERANCE ||
           view_.FillAreaOf(tank) == nullptr;
}

float ErrandChooser::FuelWanted() const {
    const game::RefuelArea* refuel = view_.Nearest(view_.refuels);
    return refuel != nullptr ? 1 - refuel->currentProgress : 0;
}

}  // namespace app
