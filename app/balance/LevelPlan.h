#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// What a level offers to buy, in the order a player meets it: its purchase areas (the order of the
// reveal chain) and every level of every stat upgrade.
struct LevelPlan {
    struct Area {
        int index = 0;
        std::string name;
        int price = 0;
    };
    struct Upgrade {
        std::string stat;
        // As the upgrade panel shows it once bought: Lvl.2 is the first purchase.
        int level = 2;
        int price = 0;
    };

    std::vector<Area> areas;
    std::vector<Upgrade> upgrades;

    // Read from a world that plays the level (after its first frames).
    static LevelPlan Of(engine::World& world);
};

}  // namespace app
