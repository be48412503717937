/*
 * Keeps one PlayEvents per world, held in that world's class state.
 */
#include "game/services/PlayEvents.h"

#include "engine/scene/World.h"

namespace game {

PlayEvents& PlayEvents::Of(engine::World& world) {
    return world.ClassState<PlayEvents>();
}

}  // namespace game
