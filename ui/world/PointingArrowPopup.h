#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"
#include "framework/effects/TweenTransitionData.h"
#include "ui/world/WorldUIObjectBase.h"

namespace game {

// The bobbing arrow icon that hangs over a marked place of the scene; handed out by the pool.
class PointingArrowPopup : public WorldUIObjectBase {
public:
    // The arrow image inside the popup.
    engine::Ref<engine::UiRect> arrowImageRt;
    // The image's local positions between which it bobs, and the time of one move.
    framework::TweenTransitionData<engine::Vec3> arrowTransitionData;

protected:
    // Starts the bobbing, which lasts for the popup's whole life.
    void OnCreate() override;
};

}  // namespace game
