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

bool IsSkipped(const engine::SceneObject& object, const StationView::Skipped& skipped) {
    return std::any_of(skipped.begin(), skipped.end(),
                       [&](const auto& each) { return each.Get() == &object; });
}

// Where a component stands among its object's.
std::size_t IndexOn(const engine::Component& component) {
    const auto& components = component.Object().Components();
    std::size_t index = 0;
    while (components[index].get() != &component) {
        ++index;
    }
    return index;
}

std::size_t Depth(const engine::SceneNode& node) {
    std::size_t depth = 0;
    for (const engine::SceneNode* above = node.Parent(); above != nullptr; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

// Whether `a` comes before `b` in a walk of the scene: roots in the order they were made, each
// object before its children, children in order; on one object, its components in order. Compared
// from where their chains of parents meet, so that nothing is kept.
bool ComesBefore(const engine::Component& a, const engine::Component& b) {
    if (&a.Object() == &b.Object()) {
        return IndexOn(a) < IndexOn(b);
    }
    const engine::SceneNode* x = &a.Node();
    const engine::SceneNode* y = &b.Node();
    std::size_t xDepth = Depth(*x);
    std::size_t yDepth = Depth(*y);
    const bool aDeeper = xDepth > yDepth;
    for (; xDepth > yDepth; --xDepth) {
        x = x->Parent();
    }
    for (; yDepth > xDepth; --yDepth) {
        y = y->Parent();
    }
    if (x == y) {
        return !aDeeper;  // one is the other's ancestor, which comes first
    }
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->Parent() != nullptr ? x->SiblingIndex() < y->SiblingIndex()
                                  : x->Object().CreationOrder() < y->Object().CreationOrder();
}

// The enabled components of the type on objects active in the scene that pass `keep` and are not
// skipped, in the order of a walk of the scene, into `kept`. The world keeps the active ones of
// each type as the scene changes, so this reads only those.
template <class T, class Keep>
void Collect(const engine::World& world, const StationView::Skipped& skipped, Keep keep,
             std::vector<T*>& kept) {
    kept.clear();
    for (T* component : world.ActiveComponents<T>()) {
        if (!IsSkipped(component->Object(), skipped) && keep(*component)) {
            kept.push_back(component);
        }
    }
    std::sort(kept.begin(), kept.end(), [](const T* a, const T* b) { return ComesBefore(*a, *b); });
}

// The one FindFirstActive finds (the first in the order the objects were made), from the kept list.
template <class T>
T* FirstActive(const engine::World& world) {
    T* first = nullptr;
    for (T* component : world.ActiveComponents<T>()) {
        if (first == nullptr || component->Object().CreationOrder() < first->Object().CreationOrder() ||
            (&component->Object() == &first->Object() && IndexOn(*component) < IndexOn(*first))) {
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

StationView::StationView(const engine::World& world, const Skipped& skipped) {
    LookAgain(world, skipped);
}

void StationView::LookAgain(const engine::World& world, const Skipped& skipped) {
    player = FirstActive<game::PlayerStackController>(world);
    hose = player != nullptr ? player->Object().Get<game::PlayerHoseController>() : nullptr;
    Collect<game::RemoveCarPartArea>(
        world, skipped,
        [](const game::RemoveCarPartArea& area) { return area.isInteractable && area.oldPart != nullptr; },
        removals);
    Collect<game::InstallCarPartArea>(
        world, skipped, [](const game::InstallCarPartArea& area) { return area.isInteractable; }, installs);
    Collect<game::RefuelArea>(
        world, skipped, [](const game::RefuelArea& area) { return area.currentProgress < 1; }, refuels);
    Collect<game::GrabItemActivityBase>(
        world, skipped,
        [](const game::GrabItemActivityBase& area) { return area.linkedItemStand != nullptr; }, supplies);
    Collect<game::DepositItemArea>(
        world, skipped, [](const game::DepositItemArea& area) { return area.linkedItemStand != nullptr; },
        deposits);
    Collect<game::DumpsterArea>(world, skipped, Always<game::DumpsterArea>, dumpsters);
    Collect<game::FillFuelTankArea>(
        world, skipped, [](const game::FillFuelTankArea& area) { return area.fuelTank != nullptr; },
        fillAreas);
    Collect<game::HosePickupArea>(
        world, skipped, [](const game::HosePickupArea& area) { return area.hoseHandle != nullptr; },
        hosePickups);
    Collect<game::HoseReleaseArea>(world, skipped, Always<game::HoseReleaseArea>, hoseReleases);
    Collect<game::PurchaseArea>(
        world, skipped, [](const game::PurchaseArea& area) { return !area.hasFired; }, purchases);
    FindUpgrades(world, skipped);
    const auto* stats = FirstActive<game::GameStatsController>(world);
    gold = stats != nullptr ? stats->statsState.goldCount : 0;
    FindOthers(world);
    busy.clear();
    const auto taken = [&](const engine::Component* area) {
        const bool isTaken = IsTaken(area->Object(), others_);
        if (isTaken) {
            busy.push_back(&area->Object());
        }
        return isTaken;
    };
    std::erase_if(supplies, taken);
    std::erase_if(deposits, taken);
    skipped_.clear();
    for (const engine::Ref<engine::SceneObject>& area : skipped) {
        if (area != nullptr && area->IsActiveInScene()) {
            skipped_.push_back(area.Get());
        }
    }
    tended.clear();
    for (const auto* helper : world.ActiveComponents<game::FSMAgent>()) {
        tended.push_back(helper->linkedInteractableItem.Get());
    }
    helpers = static_cast<int>(tended.size());
    FindAreaObjects();
}

// Only whether one stands in an area matters, not in which order they are found.
void StationView::FindOthers(const engine::World& world) {
    others_.clear();
    for (const auto* stack : world.ActiveComponents<game::StackControllerBase>()) {
        if (stack != player) {
            others_.push_back(Footprint::Ground(stack->Node().Position()));
        }
    }
}

// The panel's buttons that are there to tap, and not skipped.
void StationView::FindUpgrades(const engine::World& world, const Skipped& skipped) {
    upgrades.clear();
    const auto* ui = FirstActive<game::UIController>(world);
    if (ui == nullptr || ui->levelPanel.upgradePanelButton == nullptr ||
        ui->upgradePanel.closeButton == nullptr) {
        return;
    }
    const game::UpgradePanel& panel = ui->upgradePanel;
    for (const engine::Ref<game::UpgradeButton>& button :
         {panel.upgradeStackCapacityButton, panel.upgradeHelperSpeedButton,
          panel.upgradeHelperStackCapacityButton}) {
        if (button != nullptr && button->IsActiveAndEnabled() && !IsSkipped(button->Object(), skipped)) {
            upgrades.push_back(button.Get());
        }
    }
}

void StationView::FindAreaObjects() {
    areaObjects_.clear();
    AddObjects(removals, areaObjects_);
    AddObjects(installs, areaObjects_);
    AddObjects(refuels, areaObjects_);
    AddObjects(supplies, areaObjects_);
    AddObjects(deposits, areaObjects_);
    AddObjects(dumpsters, areaObjects_);
    AddObjects(fillAreas, areaObjects_);
    AddObjects(hosePickups, areaObjects_);
    AddObjects(purchases, areaObjects_);
    areaObjects_.insert(areaObjects_.end(), busy.begin(), busy.end());
    areaObjects_.insert(areaObjects_.end(), skipped_.begin(), skipped_.end());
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
    return Nearest(supplies, [&](const game::GrabItemActivityBase& supply) {
        return supply.linkedItemStand->StandItemType() == type && supply.linkedItemStand.Get() != besides &&
               HandsOut(supply);
    });
}

game::FillFuelTankArea* StationView::FillAreaOf(const game::FuelTank* tank) const {
    if (tank == nullptr || SupplyOf(game::StackItemType::FuelCanister) == nullptr) {
        return nullptr;
    }
    return Nearest(fillAreas,
                   [&](const game::FillFuelTankArea& area) { return area.fuelTank.Get() == tank; });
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
