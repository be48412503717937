#pragma once

namespace game {

// Something that shows a fill level as a fraction from 0 to 1: the fuel tank's progress bar, which
// lives with the world-anchored UI.
class IFillLevelDisplay {
public:
    virtual ~IFillLevelDisplay() = default;
    virtual void SetTargetProgress(float value) = 0;
};

}  // namespace game
