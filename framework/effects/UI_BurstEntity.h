#pragma once

#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace framework {

// One image of a UI burst: moves its rectangle toward a point in its own anchored-position space.
class UI_BurstEntity : public engine::Component {
public:
    // The image's own rectangle, fetched on creation.
    engine::Ref<engine::UiRect> rectTransform;

    // Starts the move, in place of one still running.
    void MoveToTarget(engine::Vec2 target, float duration);
    // Each frame puts the rectangle on the straight line from where it began toward `target`, the
    // share of the way given by the time passed; ends when `duration` has passed, without a last
    // step onto the target.
    engine::Routine MoveToTargetRoutine(engine::Vec2 target, float duration);
    // The anchored position that puts the rectangle's pivot on a world point, seen along the
    // rectangle's parent's plane.
    engine::Vec2 AnchoredPositionOf(const engine::Vec3& worldPoint) const;

protected:
    void OnCreate() override;

private:
    engine::RoutineHandle moveRoutine_;
};

}  // namespace framework
