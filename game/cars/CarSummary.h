#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

// The cars' part of the headless runner's line: "cars waiting W, cars served S, jobs completed
// Wheels A Fuel B Door C Spoiler D Mirror E, gold earned G". A car waits from the start of its
// entrance until its last job is done.
std::string CarSummary(engine::World& world);

}  // namespace game
