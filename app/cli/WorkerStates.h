#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {
class FSMAgent;
class PlayerStackController;
}  // namespace game

namespace app {

// Tells the play events what each worker is busy with, for the idle time of a balance report:
// "worker_state" with "who" ("player" or the helper's object name) and "state": "carrying" (items,
// or the hose, in hand), "walking" (empty-handed on the way to a task) or "idle" (anything else,
// a helper's walk to its idle point too). Told when a worker is first seen and at every change.
class WorkerStates : public engine::Component {
public:
    // The player counts as walking this long after it last moved (frames without a physics step
    // do not move it).
    static constexpr float MOVING_GRACE = 0.1f;
    // New helpers are looked for this often.
    static constexpr float SEARCH_INTERVAL = 1.0f;

protected:
    void OnFrame() override;

private:
    struct Watched {
        engine::Ref<game::PlayerStackController> player;
        engine::Ref<game::FSMAgent> helper;
        std::string who;
        std::string state;
        engine::Vec3 position{0, 0, 0};
        float movedAt = -1;
    };

    void FindWorkers();
    std::string StateOf(Watched& worker) const;

    std::vector<Watched> workers_;
    float searchedAt_ = -SEARCH_INTERVAL;
};

}  // namespace app
