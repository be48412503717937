#pragma once

#include <vector>

namespace game {

// The extra car slots the player has bought, as the car sequence asks for them; the progression
// script on top of the cars answers.
class IOpenCarSlots {
public:
    virtual ~IOpenCarSlots() = default;

    // 1 if the first extra slot is bought, then 2 if the second is. Slot 0 is always open.
    virtual std::vector<int> GetUnlockedCarSlotIndices() const = 0;
};

}  // namespace game
