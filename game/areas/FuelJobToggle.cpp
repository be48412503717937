/*
 * Steps the count by one per bool payload, unclamped: false at 0 gives -1.
 */
#include "game/areas/FuelJobToggle.h"

namespace game {

int FuelJobToggle::Count(int pendingCount, const std::any& payload) {
    const bool* waiting = std::any_cast<bool>(&payload);
    if (waiting == nullptr) {
        return pendingCount;
    }
    return *waiting ? pendingCount + 1 : pendingCount - 1;
}

}  // namespace game
