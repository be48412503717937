#pragma once

#include <optional>

#include "app/autopilot/Errand.h"
#include "app/autopilot/StationView.h"

namespace app {

// Picks the autopilot's next errand from what the station shows now, the most pressing first:
// with the hose in hand, the refuel; a purchase the gold pays in full; else an upgrade it pays; for
// parked cars the carried new parts on, old parts off and new parts fetched; a refuel; fuel for a
// tank running low; old parts left on the stack into the dumpster; a deposit stand with room; and
// otherwise a short wait out of the areas. An errand that needs room or empty hands first unloads
// the stack where its items are of use, else into the dumpster. Supplies that another character
// stands in, and stands and tanks that a helper keeps supplied, are left to them.
class ErrandChooser {
public:
    // A tank below this share of its capacity is refilled before it runs dry.
    static constexpr float LOW_TANK_SHARE = 0.5f;

    explicit ErrandChooser(const StationView& view) : view_(view) {}

    Errand Next() const;

private:
    std::optional<Errand> FirstThatApplies() const;
    std::optional<Errand> WithHose() const;
    std::optional<Errand> RefuelWithin(const std::optional<Footprint>& reach,
                                       const game::FuelTank* tank) const;
    Errand WaitOutside() const;
    std::optional<Errand> Buy() const;
    std::optional<Errand> Upgrade() const;
    std::optional<Errand> PutOnPart() const;
    std::optional<Errand> TakeOffPart() const;
    std::optional<Errand> FetchParts() const;
    std::optional<Errand> Refuel() const;
    std::optional<Errand> SupplyFuel() const;
    std::optional<Errand> ThrowOldParts() const;
    std::optional<Errand> StockStand() const;

    // Fetch up to `wanted` more of the item from the nearest supply (other than the one at
    // `besides`), emptying a full stack first.
    std::optional<Errand> FetchFor(game::StackItemType item, int wanted,
                                   const game::StackItemStand* besides = nullptr) const;
    std::optional<Errand> MakeRoom() const;
    std::optional<Errand> ThrowAway() const;
    Errand DepositAt(const game::DepositItemArea& deposit) const;
    // The tank holds what the refuel still needs, or all there is when it cannot be refilled.
    bool HasFuelFor(const game::FuelTank* tank, const game::RefuelArea& refuel) const;
    // The fuel the nearest waiting refuel still needs from the hose's tank; 0 without one.
    float FuelWanted() const;

    const StationView& view_;
};

}  // namespace app
