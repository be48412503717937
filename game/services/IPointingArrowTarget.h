#pragma once

namespace game {

// A place marked with a bobbing arrow popup, as the tutorial sees it.
class IPointingArrowTarget {
public:
    virtual ~IPointingArrowTarget() = default;

    virtual void ToggleArrowPopup(bool value) = 0;
    // Whether the popup shows as soon as the target starts; later changes have no effect.
    virtual void ToggleAutoEnabled(bool value) = 0;
};

}  // namespace game
