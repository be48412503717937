#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "app/autopilot/Footprint.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/player/StackItemType.h"

namespace game {
class PlayerStackController;
}

namespace app {

enum class ErrandKind {
    // Nothing worth doing: stand still a moment, out of the areas.
    Wait,
    TakeOffPart,
    PutOnPart,
    ThrowAway,
    Fetch,
    Pour,
    TakeHose,
    Refuel,
    ReturnHose,
    Buy,
    Deposit,
    // Tap an upgrade button on the upgrade panel, wherever the player stands.
    Upgrade,
};

// One thing for the autopilot to do: walk to an area and stay until the work there is done, or
// until it cannot go on.
struct Errand {
    ErrandKind kind = ErrandKind::Wait;
    // The area's object, for Upgrade the button's; none only for Wait.
    engine::Ref<engine::SceneObject> place;
    // Where to stand on the ground: in the area, for ReturnHose just outside it, for Wait out of
    // every area.
    glm::vec2 spot{0, 0};
    // The ground the walk keeps to: the spots from where the held hose still reaches.
    std::optional<Footprint> within;
    // Areas react to a player stepping in: when the player stands in the area already, a spot out
    // of it to step to first.
    std::optional<glm::vec2> stepOut;
    // Fetch and Deposit: the item; Fetch: how many of it to carry in all.
    game::StackItemType item = game::StackItemType::OldWheel;
    int count = 0;

    // Over: its area is gone or has nothing more to do with the player, or the player has what
    // the errand was for. A wait, which has no area, lasts its own time instead.
    bool IsDone(const game::PlayerStackController& player) const;
    // The longest stay the work left now can take, with some slack.
    float Patience(const game::PlayerStackController& player) const;
};

}  // namespace app
