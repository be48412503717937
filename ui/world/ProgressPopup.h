#pragma once

#include "ui/world/ProgressBarBase.h"

namespace game {

// The bar in the scene that shows a fill level (a fuel tank's) and turns to face the camera.
class ProgressPopup : public ProgressBarBase {
protected:
    void OnFrame() override;
};

}  // namespace game
