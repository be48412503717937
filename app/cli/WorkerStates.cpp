/*
 * Watches the player and the helpers and raises a play event whenever what one of them is doing
 * changes. OnFrame looks for new workers at intervals through FindWorkers, then asks StateOf about
 * each known one and compares the answer with the state last told. Entries stay in the list after
 * their worker is gone and are skipped from then on.
 */
#include "app/cli/WorkerStates.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/player/FSMAgent.h"
#include "game/player/GoToIdleState.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"
#include "game/player/StackControllerBase.h"
#include "game/services/PlayEvents.h"

namespace app {

void WorkerStates::OnFrame() {
    // The last search starts out one interval in the past, so the first frame already searches: at
    // time 0, 0 - (-1) >= 1 holds.
    if (World().Time() - searchedAt_ >= SEARCH_INTERVAL) {
        searchedAt_ = World().Time();
        FindWorkers();
    }
    for (Watched& worker : workers_) {
        if (worker.player == nullptr && worker.helper == nullptr) {
            continue;
        }
        const std::string state = StateOf(worker);
        // A new entry has an empty state, which no answer of StateOf equals, so its first state is
        // told as well.
        if (state != worker.state) {
            worker.state = state;
            game::PlayEvents::Of(World()).Raise("worker_state",
                                                {{"who", worker.who}, {"state", worker.state}});
        }
    }
}

void WorkerStates::FindWorkers() {
    // Workers are matched by component, not by name, so two helpers with the same object name get
    // an entry each.
    const auto watched = [&](const engine::Component* component) {
        return std::any_of(workers_.begin(), workers_.end(), [&](const Watched& worker) {
            return worker.player.Get() == component || worker.helper.Get() == component;
        });
    };
    if (auto* player = World().FindFirstActive<game::PlayerStackController>();
        player != nullptr && !watched(player)) {
        workers_.push_back({player, nullptr, "player", "", player->Node().Position(), -1});
    }
    for (const engine::SceneObject* root : World().RootObjects()) {
        for (game::FSMAgent* helper : root->GetAllInChildren<game::FSMAgent>()) {
            if (!watched(helper)) {
                workers_.push_back(
                    {nullptr, helper, helper->Object().Name(), "", helper->Node().Position(), -1});
            }
        }
    }
}

std::string WorkerStates::StateOf(Watched& worker) const {
    if (worker.helper != nullptr) {
        const game::IState* state = worker.helper->Fsm().CurrentState();
        // Items in hand outrank the state machine: a loaded helper on its way to the idle point
        // still counts as carrying.
        if (worker.helper->stackController != nullptr &&
            worker.helper->stackController->StackItemCount() > 0) {
            return "carrying";
        }
        return state != nullptr && dynamic_cast<const game::GoToIdleState*>(state) == nullptr ? "walking"
                                                                                              : "idle";
    }
    // The player reference is valid here because OnFrame skips entries whose two references are
    // both null.
    const game::PlayerStackController& player = *worker.player;
    const auto* hose = player.Object().Get<game::PlayerHoseController>();
    if (player.StackItemCount() > 0 || (hose != nullptr && hose->HoldsHose())) {
        return "carrying";
    }
    // Movement is seen by comparing positions between calls. A player who last moved at 5.00 is
    // still walking at 5.05 and idle at 5.15. Carrying returns earlier, so the stored position is
    // the last one seen empty-handed.
    const engine::Vec3 position = player.Node().Position();
    if (position != worker.position) {
        worker.position = position;
        worker.movedAt = World().Time();
    }
    return worker.movedAt >= 0 && World().Time() - worker.movedAt < MOVING_GRACE ? "walking" : "idle";
}

}  // namespace app
