/*
 * Announces a level to its own subscribers and then on the event bus, and looks up where drivers
 * wait. The first frame starts a level that nobody has started by then.
 */
#include "game/services/Level.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"

namespace game {

void Level::StartLevel() {
    // Set before the listeners run, and read only by OnFirstFrame: a direct second call would
    // announce again.
    hasStarted = true;
    OnLevelInitialized.Invoke();
    framework::EventController::TriggerEvent(framework::ObservedEventType::LevelInitialized, {});
}

void Level::OnFirstFrame() {
    if (!hasStarted) {
        StartLevel();
    }
}

engine::Vec3 Level::GetDriverWaitPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(driverWaitPositions.size()) ||
        driverWaitPositions[static_cast<std::size_t>(index)] == nullptr) {
        engine::Log::Error("Level \"" + Object().Name() + "\": no driver wait position for car slot " +
                           std::to_string(index));
        // A bad slot or an empty reference falls back to the level's own position.
        return Node().Position();
    }
    return driverWaitPositions[static_cast<std::size_t>(index)]->Node().Position();
}

void Level::DestroyLevel() {
    World().Destroy(Object());
}

}  // namespace game
