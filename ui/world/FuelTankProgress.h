#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The percentage label next to a fuel tank (on the tank's own object). It subscribes on creation,
// before the tank first announces its level, so it is right from the first frame.
class FuelTankProgress : public engine::Component {
public:
    engine::Ref<engine::Text> fillText;

    // "50%" for 0.5; whole percents by truncation (0.999 reads 99%).
    void ShowFillValue(float fillFraction);

protected:
    void OnCreate() override;
};

}  // namespace game
