#pragma once

namespace engine {
class World;
}

namespace app {

// The moment a new player first sees the station at work: a car stands in its slot with the popup of
// its first job shown, and the camera follows the player again after showing the car arrive.
bool FirstCarWaiting(engine::World& world);

}  // namespace app
