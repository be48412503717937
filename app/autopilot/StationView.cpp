#include "app/autopilot/StationView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "app/autopilot/Footprint.h"
#include "engine/scene/World.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/HoseReleaseArea.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/player/FSMAgent.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/GameStatsController.h"
#include "ui/screen/UIController.h"

namespace app {

namespace {

// A character whose middle is this close outside an area's edge is in it.
constexpr float BODY_REACH = 0.4f;
// The player stands this far in from an area's edge, so that it is in the area at once and out
// again in a step or two.
constexpr float STAND_INSET = 0.3f;
// How far beyond its reach the player steps out of an area.
constexpr float STEP_OUT_GAP = 0.3f;

bool IsSkipped(const engine::SceneObject& object,
               const std::vector<engine::Ref<engine::SceneObject>>& skipped) {
    return std::any_of(skipped.begin(), skipped.end(),
                       [&](const auto& each) { return each.Get() == &object; });
}

// Where a component stands in a walk of the scene: roots in the order they were made, each object
// before its children, children in order; on one object, its components in order.
struct ScenePlace {
    std::vector<std::size_t> path;
    std::size_t component = 0;

    explicit ScenePlace(const engine::Component& of) {
        const engine::SceneObject& object = of.Object();
        for (const engine::SceneNode* node = &object.Node(); node != nullptr; node = node->Parent()) {
            path.push_back(node->Parent() != nullptr ? node->SiblingIndex() : node->Object().CreationOrder());
        }
        std::reverse(path.begin(), path.end());
        const auto& components = object.Components();
        while (components[component].get() != &of) {
            ++component;
        }
    }
    bool operator<(const ScenePlace& other) const {
        // An ancestor's path is a prefix of its descendants' and so comes first.
        return path != other.path ? path < other.path : component < other.component;
    }
};

// The enabled components of the type on objects active in the scene that pass `keep` and are not
// skipped, in the order of a walk of the scene. The world keeps the active ones of each type as the
// scene changes, so this reads only those.
template <class T, class Keep>
std::vector<T*> Collect(const engine::World& world,
                        const std::vector<engine::Ref<engine::SceneObject>>& skipped, Keep keep) {
    std::vector<std::pair<ScenePlace, T*>> found;
    for (T* component : world.ActiveComponents<T>()) {
        if (!IsSkipped(component->Object(), skipped) && keep(*component)) {
            found.emplace_back(ScenePlace(*component), component);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> kept;
    for (const auto& [place, component] : found) {
        kept.push_back(component);
    }
    return kept;
}

// The one FindFirstActive finds (the first in the order the objects were made), from the kept list.
template <class T>
T* FirstActive(const engine::World& world) {
    T* first = nullptr;
    for (T* component : world.ActiveComponents<T>()) {
        if (first == nullptr || component->Object().CreationOrder() < first->Object().CreationOrder() ||
            (&component->Object() == &first->Object() && ScenePlace(*component) < ScenePlace(*first))) {
            first = component;
        }
    }
    return first;
}

template <class T>
bool Always(const T& /*component*/) {
    return true;
}

// A stand that refills itself keeps handing out; one filled by deposits only while it holds items.
bool HandsOut(const game::GrabItemActivityBase& supply) {
    return dynamic_cast<const game::RegenerativeItemGrabArea*>(&supply) != nullptr ||
           supply.linkedItemStand->StandAvailableItemsCount() > 0;
}

// Another character stands in it: a supply serves only the first one in, and a deposit area takes
// from one at a time.
bool IsTaken(const engine::SceneObject& area, const std::vector<glm::vec2>& others) {
    const std::optional<Footprint> footprint = Footprint::Of(area);
    return footprint && std::any_of(others.begin(), others.end(), [&](glm::vec2 other) {
               return footprint->Widened(BODY_REACH).Contains(other);
           });
}

// Where the characters other than the player stand.
std::vector<glm::vec2> OthersThan(const engine::World& world, const game::PlayerStackController* player) {
    std::vector<glm::vec2> spots;
    for (const auto* stack :
         Collect<game::StackControllerBase>(world, {}, Always<game::StackControllerBase>)) {
        if (stack != player) {
            spots.push_back(Footprint::Ground(stack->Node().Position()));
        }
    }
    return spots;
}

// The panel's buttons that are there to tap, and not skipped.
std::vector<game::UpgradeButton*> UpgradeButtons(
    const engine::World& world, const std::vector<engine::Ref<engine::SceneObject>>& skipped) {
    const auto* ui = FirstActive<game::UIController>(world);
    if (ui == nullptr || ui->levelPanel.upgradePanelButton == nullptr ||
        ui->upgradePanel.closeButton == nullptr) {
        return {};
    }
    const game::UpgradePanel& panel = ui->upgradePanel;
    std::vector<game::UpgradeButton*> buttons;
    for (const engine::Ref<game::UpgradeButton>& button :
         {panel.upgradeStackCapacityButton, panel.upgradeHelperSpeedButton,
          panel.upgradeHelperStackCapacityButton}) {
        if (button != nullptr && button->IsActiveAndEnabled() && !IsSkipped(button->Object(), skipped)) {
            buttons.push_back(button.Get());
        }
    }
    return buttons;
}

template <class Area>
void AddObjects(const std::vector<Area*>& areas, std::vector<const engine::SceneObject*>& objects) {
    for (const Area* area : areas) {
        objects.push_back(&area->Object());
    }
}

}  // namespace

bool IsOldPart(game::StackItemType type) {
    using game::StackItemType;
    return type == StackItemType::OldWheel || type == StackItemType::OldSpoiler ||
           type == StackItemType::OldMirror || type == StackItemType::OldDoor;
}

StationView::StationView(const engine::World& world,
                         const std::vector<engine::Ref<engine::SceneObject>>& skipped)
    : player(FirstActive<game::PlayerStackController>(world)),
      hose(player != nullptr ? player->Object().Get<game::PlayerHoseController>() : nullptr),
      removals(Collect<game::RemoveCarPartArea>(world, skipped,
                                                [](const game::RemoveCarPartArea& area) {
                                                    return area.isInteractable && area.oldPart != nullptr;
                                                })),
      installs(Collect<game::InstallCarPartArea>(
          world, skipped, [](const game::InstallCarPartArea& area) { return area.isInteractable; })),
      refuels(Collect<game::RefuelArea>(
          world, skipped, [](const game::RefuelArea& area) { return area.currentProgress < 1; })),
      supplies(Collect<game::GrabItemActivityBase>(
          world, skipped,
          [](const game::GrabItemActivityBase& area) { return area.linkedItemStand != nullptr; })),
      deposits(Collect<game::DepositItemArea>(
          world, skipped, [](const game::DepositItemArea& area) { return area.linkedItemStand != nullptr; })),
      dumpsters(Collect<game::DumpsterArea>(world, skipped, Always<game::DumpsterArea>)),
      fillAreas(Collect<game::FillFuelTankArea>(
          world, skipped, [](const game::FillFuelTankArea& area) { return area.fuelTank != nullptr; })),
      hosePickups(Collect<game::HosePickupArea>(
          world, skipped, [](const game::HosePickupArea& area) { return area.hoseHandle != nullptr; })),
      hoseReleases(Collect<game::HoseReleaseArea>(world, skipped, Always<game::HoseReleaseArea>)),
      purchases(Collect<game::PurchaseArea>(world, skipped,
                                            [](const game::PurchaseArea& area) { return !area.hasFired; })),
      upgrades(UpgradeButtons(world, skipped)) {
    if (const auto* stats = FirstActive<game::GameStatsController>(world)) {
        gold = stats->statsState.goldCount;
    }
    const std::vector<glm::vec2> others = OthersThan(world, player);
    const auto taken = [&](const engine::Component* area) {
        const bool isTaken = IsTaken(area->Object(), others);
        if (isTaken) {
            busy.push_back(&area->Object());
        }
        return isTaken;
    };
    std::erase_if(supplies, taken);
    std::erase_if(deposits, taken);
    for (const engine::Ref<engine::SceneObject>& area : skipped) {
        if (area != nullptr && area->IsActiveInScene()) {
            skipped_.push_back(area.Get());
        }
    }
    for (const auto* helper : Collect<game::FSMAgent>(world, {}, Always<game::FSMAgent>)) {
        tended.push_back(helper->linkedInteractableItem.Get());
        ++helpers;
    }
}

glm::vec2 StationView::PlayerSpot() const {
    return player != nullptr ? Footprint::Ground(player->Node().Position()) : glm::vec2(0, 0);
}

float StationView::BodyRadius() const {
    return player != nullptr ? Footprint::RadiusOf(player->Object()) : 0;
}

int StationView::Carried(game::StackItemType type) const {
    return player != nullptr ? player->StackItemCount(type) : 0;
}

int StationView::FreeRoom() const {
    return player != nullptr ? std::max(0, player->StackCapacity() - player->StackItemCount()) : 0;
}

bool StationView::CarriesOldParts() const {
    return player != nullptr &&
           std::any_of(player->stackItems.begin(), player->stackItems.end(),
                       [](const auto& item) { return item != nullptr && IsOldPart(item->StackItemType()); });
}

bool StationView::HoldsHose() const {
    return hose != nullptr && hose->HoldsHose();
}

bool StationView::IsTended(const game::InteractableItemBase* stock) const {
    return std::find(tended.begin(), tended.end(), stock) != tended.end();
}

game::GrabItemActivityBase* StationView::SupplyOf(game::StackItemType type,
                                                  const game::StackItemStand* besides) const {
    std::vector<game::GrabItemActivityBase*> matching;
    std::copy_if(supplies.begin(), supplies.end(), std::back_inserter(matching), [&](const auto* supply) {
        return supply->linkedItemStand->StandItemType() == type && supply->linkedItemStand.Get() != besides &&
               HandsOut(*supply);
    });
    return Nearest(matching);
}

game::FillFuelTankArea* StationView::FillAreaOf(const game::FuelTank* tank) const {
    if (tank == nullptr || SupplyOf(game::StackItemType::FuelCanister) == nullptr) {
        return nullptr;
    }
    std::vector<game::FillFuelTankArea*> matching;
    std::copy_if(fillAreas.begin(), fillAreas.end(), std::back_inserter(matching),
                 [&](const auto* area) { return area->fuelTank.Get() == tank; });
    return Nearest(matching);
}

std::vector<const engine::SceneObject*> StationView::AreaObjects() const {
    std::vector<const engine::SceneObject*> objects;
    AddObjects(removals, objects);
    AddObjects(installs, objects);
    AddObjects(refuels, objects);
    AddObjects(supplies, objects);
    AddObjects(deposits, objects);
    AddObjects(dumpsters, objects);
    AddObjects(fillAreas, objects);
    AddObjects(hosePickups, objects);
    AddObjects(purchases, objects);
    objects.insert(objects.end(), busy.begin(), busy.end());
    objects.insert(objects.end(), skipped_.begin(), skipped_.end());
    return objects;
}

glm::vec2 StationView::SpotIn(const engine::SceneObject& area) const {
    const std::optional<Footprint> footprint = Footprint::Of(area);
    return footprint ? SpotIn(*footprint) : Footprint::Ground(area.Node().Position());
}

glm::vec2 StationView::SpotIn(const Footprint& ground) const {
    return ground.NearestInside(PlayerSpot(), STAND_INSET);
}

std::optional<glm::vec2> StationView::StepOutOf(const engine::SceneObject& area) const {
    const std::optional<Footprint> footprint = Footprint::Of(area);
    if (!footprint || !footprint->Widened(BodyRadius()).Contains(PlayerSpot())) {
        return std::nullopt;
    }
    return footprint->Widened(BodyRadius()).NearestOutside(PlayerSpot(), STEP_OUT_GAP);
}

float StationView::DistanceTo(const engine::SceneObject& area) const {
    return glm::distance(PlayerSpot(), SpotIn(area));
}

}  // namespace app
