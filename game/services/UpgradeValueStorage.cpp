/*
 * Looks up a table row by level. In a table of 3 rows, 0 to 2 are valid, while -1 or 3 logs an
 * error and yields value 0 at price -1.
 */
#include "game/services/UpgradeValueStorage.h"

#include <string>

#include "engine/log/Log.h"

namespace game {

UpgradeData UpgradeValueStorage::GetValue(int index) const {
    if (index < 0 || index >= ElementCount()) {
        engine::Log::Error("UpgradeValueStorage: no row " + std::to_string(index) + " in a table of " +
                           std::to_string(ElementCount()) + " rows");
        return UpgradeData{0, MISSING_ROW_PRICE};
    }
    return elements[static_cast<std::size_t>(index)];
}

}  // namespace game
