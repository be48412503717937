/*
 * Loops the arrow image between two local positions while the base class places the popup as a
 * whole.
 */
#include "ui/world/PointingArrowPopup.h"

#include "engine/tween/TweenSequence.h"

namespace game {

void PointingArrowPopup::OnCreate() {
    // Sets up the rectangle, canvas and camera that SetPosition needs, even when there is no arrow
    // image to move.
    WorldUIObjectBase::OnCreate();
    if (!arrowImageRt) {
        return;
    }
    engine::SceneNode& image = arrowImageRt->Node();
    const float duration = arrowTransitionData.transitionDuration;
    engine::TweenSequence::Create(World())
        .Append(engine::Tween::LocalMove(image, arrowTransitionData.startValue, duration))
        .Append(engine::Tween::LocalMove(image, arrowTransitionData.endValue, duration))
        .Append(engine::Tween::LocalMove(image, arrowTransitionData.startValue, duration))
        .WithLoops(-1);
}

}  // namespace game
