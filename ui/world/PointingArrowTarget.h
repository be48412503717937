#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/IPointingArrowTarget.h"
#include "ui/world/PointingArrowPopup.h"

namespace game {

// Marks a place of the scene with an arrow popup from the pool, taken when the target starts and
// kept for its whole life. The popup shows at once when `isAutoEnabled` is set, later only through
// ToggleArrowPopup(true); disabling the target hides it.
class PointingArrowTarget : public engine::Component, public IPointingArrowTarget {
public:
    engine::Ref<PointingArrowPopup> linkedPopup;
    bool isAutoEnabled = false;

    // Nothing before the target has started (no popup linked yet).
    void ToggleArrowPopup(bool value) override;
    void ToggleAutoEnabled(bool value) override { isAutoEnabled = value; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
};

}  // namespace game
