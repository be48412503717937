/*
 * Plays in an endless loop: look at the station, choose one errand, walk to its area and stay
 * until the work is done. Walking is shared between WalkRoutine, which plans waypoints_ and
 * watches the deadline, and the physics step, which steers the finger along them and removes those
 * reached; the list running empty tells the routine that the player has arrived. Areas where a
 * walk, a stay or a purchase failed go into shunned_, which is handed to the next look at the
 * station. Walks and stays are timed in PlayTime, which stands still while the stick is muted.
 */
#include "app/autopilot/Autopilot.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "app/autopilot/ErrandChooser.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Yield_Utilities.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStackController.h"
#include "ui/screen/UIController.h"

namespace app {

namespace {

// Arrived within this, or within one step of the player's, whichever is longer (a step longer than
// the distance left overshoots, and could swing round the waypoint for ever).
constexpr float ARRIVAL_DISTANCE = 0.1f;
// Room kept beyond the player's body when passing an area, since areas react to being stepped
// into.
constexpr float CLEARANCE_MARGIN = 0.2f;
// A walk may take this many times its length at full speed, and some seconds more.
constexpr float WALK_PATIENCE_FACTOR = 1.5f;
constexpr float WALK_SLACK = 2.0f;
constexpr float IDLE_WAIT = 0.25f;
// Floor for the speed, which the walk's deadline divides by.
constexpr float SLOWEST = 0.1f;

}  // namespace

void Autopilot::OnFirstFrame() {
    finger_.emplace(World(), STICK_POINTER_ID);
    StartRoutine(PlayRoutine());
}

void Autopilot::OnDisabled() {
    // Otherwise the stick would stay held with no physics step left to let it go.
    if (finger_) {
        finger_->Release();
    }
}

engine::Routine Autopilot::PlayRoutine() {
    while (true) {
        // The look comes first because the player, the choice of errand and the obstacles are all
        // read from the view it refreshes.
        view_.LookAgain(World(), Skipped());
        player_ = view_.player;
        const Errand errand = ErrandChooser(view_).Next();
        FindObstaclesBesides(errand.place.Get());
        co_await CarryOutRoutine(errand);
    }
}

engine::Routine Autopilot::CarryOutRoutine(Errand errand) {
    static const std::vector<Footprint> NO_OBSTACLES;
    if (errand.kind == ErrandKind::Wait) {
        // No area is passed, so the walk ends just by arriving, losing the player or running out
        // of time. Whether it arrived does not matter here.
        co_await WalkRoutine(errand.spot, nullptr, obstacles_, std::nullopt);
        co_await framework::Yield_Utilities::Get(IDLE_WAIT);
        co_return;
    }
    if (errand.kind == ErrandKind::Upgrade) {
        co_await UpgradeRoutine(errand.place);
        co_return;
    }
    if (errand.stepOut) {
        // The obstacles are left out for this first leg. Its outcome is not asked either: the next
        // walk plans afresh from wherever the player stands and sets arrived_ anew.
        co_await WalkRoutine(*errand.stepOut, errand.place, NO_OBSTACLES, errand.within);
    }
    co_await WalkRoutine(errand.spot, errand.place, obstacles_, errand.within);
    if (arrived_) {
        co_await StayRoutine(errand);
    } else if (errand.place != nullptr && errand.place->IsActiveInScene()) {
        // The walk ran out of time although the area is still there. Without this the chooser
        // could pick the same area again at once.
        Shun(errand.place);
    }
}

engine::Routine Autopilot::WalkRoutine(glm::vec2 spot, engine::Ref<engine::SceneObject> place,
                                       const std::vector<Footprint>& obstacles,
                                       std::optional<Footprint> within) {
    arrived_ = false;
    if (player_ == nullptr) {
        co_return;
    }
    // A walk to an area ends when the area goes.
    const bool toPlace = place != nullptr;
    const glm::vec2 from = PlayerSpot();
    waypoints_ = route_.Plan(from, spot, obstacles, within);
    // For a way of 6 at speed 3 this allows 6 / 3 * 1.5 + 2 = 5 seconds.
    const float deadline =
        PlayTime() + Route::Length(from, waypoints_) / Speed() * WALK_PATIENCE_FACTOR + WALK_SLACK;
    // A plan without waypoints counts as arrived at once.
    while (!waypoints_.empty()) {
        // A reference that was set at the start and is null now means the area went away; toPlace
        // tells that apart from a walk that never had one.
        const bool placeGone = toPlace && (place == nullptr || !place->IsActiveInScene());
        if (player_ == nullptr || placeGone || PlayTime() > deadline) {
            StopWalking();
            co_return;
        }
        co_await framework::Yield_Utilities::FixedStep();
    }
    arrived_ = true;
}

engine::Routine Autopilot::StayRoutine(Errand errand) {
    // Reckoned once, from the work left on arrival; progress made during the stay does not extend
    // it.
    const float deadline = PlayTime() + errand.Patience(*player_);
    while (player_ != nullptr && !errand.IsDone(*player_)) {
        if (PlayTime() > deadline) {
            Shun(errand.place);
            co_return;
        }
        co_await framework::Yield_Utilities::FixedStep();
    }
}

engine::Routine Autopilot::UpgradeRoutine(engine::Ref<engine::SceneObject> button) {
    // Held as references and tested again after the taps, because each tap lets frames pass in
    // which the scene can lose these objects.
    const engine::Ref<game::UIController> ui = World().FindFirstActive<game::UIController>();
    const engine::Ref<game::UpgradeButton> upgrade =
        button != nullptr ? button->Get<game::UpgradeButton>() : nullptr;
    if (ui == nullptr || upgrade == nullptr) {
        co_return;
    }
    // Read before any tap, as the mark to tell afterwards whether something was bought.
    const int price = upgrade->CurrentUpgradeGoldCost();
    co_await TapRoutine(ui->levelPanel.upgradePanelButton);
    // Taps go only where the panel shows its buttons.
    if (ui != nullptr && ui->UpgradePanelOpen()) {
        co_await TapRoutine(button != nullptr ? button->Get<engine::Button>() : nullptr);
        if (ui != nullptr) {
            co_await TapRoutine(ui->upgradePanel.closeButton);
        }
    }
    // The price moves on with every level bought.
    if (upgrade != nullptr && upgrade->CurrentUpgradeGoldCost() == price) {
        Shun(button);
    }
}

engine::Routine Autopilot::TapRoutine(engine::Ref<engine::Button> button) {
    const engine::UiRect* rect = button != nullptr ? button->Object().Get<engine::UiRect>() : nullptr;
    if (rect == nullptr) {
        co_return;
    }
    // Taken before the wait, as the button may be gone a frame later and the release still has to
    // go out at the same point.
    const engine::Vec2 middle = rect->ScreenRect().Center();
    auto& pointer = World().System<engine::PointerInput>();
    pointer.Press(TAP_POINTER_ID, middle);
    co_await engine::WaitForNextFrame{};
    pointer.Release(TAP_POINTER_ID, middle);
    // The release reaches the button in the next frame's input phase.
    co_await engine::WaitForNextFrame{};
}

void Autopilot::OnPhysicsStep() {
    if (!finger_) {
        return;
    }
    if (!finger_->CanSteer()) {
        // Checked ahead of the waypoints, so that muted time also counts while the player stands
        // working in an area.
        mutedTime_ += engine::World::PHYSICS_STEP;
        finger_->Release();
        return;
    }
    if (waypoints_.empty() || player_ == nullptr) {
        return;
    }
    const glm::vec2 position = PlayerSpot();
    // Worked out at each step, so a change of the player's speed takes effect on the way.
    const float arrival = std::max(ARRIVAL_DISTANCE, Speed() * engine::World::PHYSICS_STEP);
    // One step can remove several waypoints lying close together. Whatever is left is at least the
    // arrival distance away, so the direction below never comes from a zero length.
    while (!waypoints_.empty() && glm::distance(waypoints_.front(), position) < arrival) {
        waypoints_.erase(waypoints_.begin());
    }
    if (waypoints_.empty()) {
        finger_->Release();
        return;
    }
    finger_->Hold(glm::normalize(waypoints_.front() - position));
}

void Autopilot::FindObstaclesBesides(const engine::SceneObject* place) {
    const float clearance = view_.BodyRadius() + CLEARANCE_MARGIN;
    obstacles_.clear();
    for (const engine::SceneObject* area : view_.AreaObjects()) {
        // The errand's own area must stay open, or the route would have to keep out of its own
        // goal. With no place, as for a wait, all areas with a footprint are obstacles.
        if (area != place) {
            if (const std::optional<Footprint> footprint = Footprint::Of(*area)) {
                obstacles_.push_back(footprint->Widened(clearance));
            }
        }
    }
}

const StationView::Skipped& Autopilot::Skipped() {
    const float now = World().Time();
    std::erase_if(shunned_,
                  [&](const Shunned& shunned) { return shunned.until <= now || shunned.place == nullptr; });
    skipped_.clear();
    for (const Shunned& shunned : shunned_) {
        skipped_.push_back(shunned.place);
    }
    return skipped_;
}

void Autopilot::Shun(const engine::Ref<engine::SceneObject>& place) {
    // Runs on scene time, not PlayTime, so it goes on during a camera preview: an area shunned at
    // 20 is free again at 28.
    shunned_.push_back({place, World().Time() + SHUN_DURATION});
}

void Autopilot::StopWalking() {
    waypoints_.clear();
    if (finger_) {
        finger_->Release();
    }
}

glm::vec2 Autopilot::PlayerSpot() const {
    return player_ != nullptr ? Footprint::Ground(player_->Node().Position()) : glm::vec2(0, 0);
}

float Autopilot::PlayTime() const {
    // At scene time 14, after 3 seconds of muting, this gives 11, so a deadline of 12 has not
    // passed yet.
    return World().Time() - mutedTime_;
}

float Autopilot::Speed() const {
    const auto* movement =
        player_ != nullptr ? player_->Object().Get<game::PlayerMovementController>() : nullptr;
    // Without a player or its movement controller the result is the floor too, never zero.
    return std::max(SLOWEST, movement != nullptr ? movement->movementSpeed : SLOWEST);
}

}  // namespace app
