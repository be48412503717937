#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autopilot/Footprint.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/player/StackItemType.h"

namespace engine {
class World;
}

namespace game {
class DepositItemArea;
class DumpsterArea;
class FillFuelTankArea;
class FuelTank;
class GrabItemActivityBase;
class HosePickupArea;
class HoseReleaseArea;
class InstallCarPartArea;
class InteractableItemBase;
class PlayerHoseController;
class PlayerStackController;
class PurchaseArea;
class RefuelArea;
class RemoveCarPartArea;
class StackControllerBase;
class StackItemStand;
class UpgradeButton;
}  // namespace game

namespace app {

// A damaged part taken off a car, good only for the dumpster.
bool IsOldPart(game::StackItemType type);

// What the autopilot sees of the station at one moment: the player, its gold, the upgrade panel's
// buttons, and the areas active in the scene that can serve it, found by their components. Areas
// that have nothing more to give are left out: a car's part area once its part is done, a refuel
// area at full, a bought purchase area. The pointers hold until the scene changes; look again for
// every decision.
class StationView {
public:
    using Skipped = std::vector<engine::Ref<engine::SceneObject>>;

    StationView() = default;
    // `skipped` areas are left out, as if they were not there.
    StationView(const engine::World& world, const Skipped& skipped);

    // Sees the station as it is now, as a new view would. The lists keep their room, so that a
    // view kept from one decision to the next allocates nothing once they have grown.
    void LookAgain(const engine::World& world, const Skipped& skipped);

    game::PlayerStackController* player = nullptr;
    // On the player's object; none when the player has none.
    game::PlayerHoseController* hose = nullptr;
    int gold = 0;

    std::vector<game::RemoveCarPartArea*> removals;
    std::vector<game::InstallCarPartArea*> installs;
    std::vector<game::RefuelArea*> refuels;
    // Supply areas with a stand.
    std::vector<game::GrabItemActivityBase*> supplies;
    std::vector<game::DepositItemArea*> deposits;
    std::vector<game::DumpsterArea*> dumpsters;
    std::vector<game::FillFuelTankArea*> fillAreas;
    std::vector<game::HosePickupArea*> hosePickups;
    std::vector<game::HoseReleaseArea*> hoseReleases;
    std::vector<game::PurchaseArea*> purchases;
    // Supply and deposit areas that another character stands in, left out of the lists above.
    std::vector<const engine::SceneObject*> busy;
    // The stands and tanks that helpers keep supplied.
    std::vector<const game::InteractableItemBase*> tended;
    // Helpers at work, bought with their areas.
    int helpers = 0;
    // The active buttons of the upgrade panel in its order, when the screen has the buttons that open
    // and close it.
    std::vector<game::UpgradeButton*> upgrades;

    glm::vec2 PlayerSpot() const;
    // How far the player's body reaches from its middle.
    float BodyRadius() const;
    // Where the player stands to be in the area: the spot in it nearest to the player, a little in
    // from the edge; the area's position when it has no volume.
    glm::vec2 SpotIn(const engine::SceneObject& area) const;
    // The same on ground the player's middle may stand on.
    glm::vec2 SpotIn(const Footprint& ground) const;
    // Where the player steps to be out of the area when it stands in it; none when it does not.
    std::optional<glm::vec2> StepOutOf(const engine::SceneObject& area) const;
    int Carried(game::StackItemType type) const;
    int FreeRoom() const;
    bool CarriesOldParts() const;
    bool HoldsHose() const;
    bool IsTended(const game::InteractableItemBase* stock) const;

    // The one of `areas` that passes `keep` nearest to the player; none when none passes.
    template <class Area, class Keep>
    Area* Nearest(const std::vector<Area*>& areas, Keep keep) const {
        Area* nearest = nullptr;
        for (Area* area : areas) {
            if (keep(*area) &&
                (nearest == nullptr || DistanceTo(area->Object()) < DistanceTo(nearest->Object()))) {
                nearest = area;
            }
        }
        return nearest;
    }
    template <class Area>
    Area* Nearest(const std::vector<Area*>& areas) const {
        return Nearest(areas, [](const Area& /*area*/) { return true; });
    }
    // The nearest supply that hands out the type now or will again (a stand that refills itself),
    // other than the one taking from `besides`.
    game::GrabItemActivityBase* SupplyOf(game::StackItemType type,
                                         const game::StackItemStand* besides = nullptr) const;
    // The area where canisters go into the tank, with canisters to fetch for it; none otherwise.
    game::FillFuelTankArea* FillAreaOf(const game::FuelTank* tank) const;
    // The objects of every area but the hose's reach, skipped ones too, which the player walks
    // round when they are in the way.
    const std::vector<const engine::SceneObject*>& AreaObjects() const { return areaObjects_; }

private:
    float DistanceTo(const engine::SceneObject& area) const;
    void FindOthers(const engine::World& world);
    void FindUpgrades(const engine::World& world, const Skipped& skipped);
    void FindAreaObjects();

    // The skipped areas still in the scene.
    std::vector<const engine::SceneObject*> skipped_;
    // Where the characters other than the player stand.
    std::vector<glm::vec2> others_;
    std::vector<const engine::SceneObject*> areaObjects_;
};

}  // namespace app
