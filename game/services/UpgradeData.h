#pragma once

namespace game {

// One row of an upgrade table: the stat's value at this level and the price of the next level
// (-1 on the last row).
struct UpgradeData {
    float data = 0;
    float price = 0;
};

}  // namespace game
