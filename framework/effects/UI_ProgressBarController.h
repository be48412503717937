#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/effects/EasingFunctionType.h"

namespace framework {

// A screen progress bar drawn by the fill amount of an image. The owner sets a target, then snaps
// the bar to it, lets it chase the target smoothly, or fills it over a fixed time along a curve.
class UI_ProgressBarController : public engine::Component {
public:
    // How close the chasing fill gets to its target before it stops.
    static constexpr float FILL_PRECISION_DELTA = 0.005f;

    engine::Ref<engine::Image> fillImage;
    // Share of the remaining gap the chasing fill closes per second.
    float fillSpeed = 1;
    float targetProgress = 0;
    // The fill routine started last (kept after it ends).
    engine::RoutineHandle fillRoutine;

    // A running fill routine is left alone and keeps the target it started with.
    void SetFillRate(float completion, bool forceFill);
    // Works toward the target last set by SetFillRate.
    void Fill(bool overTime, float duration, EasingFunctionType easingFunctionType);
    void StartFillRoutine();
    void StartFillOverTimeRoutine(float duration, EasingFunctionType easingFunctionType);
    engine::Routine FillRoutine(float _targetProgress);
    engine::Routine FillOverTimeRoutine(float _targetProgress, float _duration,
                                        EasingFunctionType _easingFunctionType);
    static void EvaluateProgress(EasingFunctionType tweeningFunctionType, float& progress);

private:
    // Stops the fill routine started last and starts `routine` in its place.
    void ReplaceFillRoutine(engine::Routine routine);
};

}  // namespace framework
