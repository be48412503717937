#pragma once

#include <vector>

#include "game/services/UpgradeData.h"

namespace game {

// An upgrade table: row i describes level i.
class UpgradeValueStorage {
public:
    // The price of a row that does not exist, so that a bad index reads as "nothing left to buy".
    static constexpr float MISSING_ROW_PRICE = -1;

    std::vector<UpgradeData> elements;

    int ElementCount() const { return static_cast<int>(elements.size()); }
    // Row `index`; outside the table it logs an error and gives a row of value 0 that cannot be bought.
    UpgradeData GetValue(int index) const;
};

}  // namespace game
