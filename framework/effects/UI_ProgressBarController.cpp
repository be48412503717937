/*
 * Drives the fill amount of an image toward a stored target, either by closing part of the gap
 * each frame or along an eased curve of fixed length. SetFillRate stores the target, and Fill then
 * starts one of the two routines with a copy of it. Both go through ReplaceFillRoutine, so two
 * routines never write the same image in turn.
 */
#include "framework/effects/UI_ProgressBarController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/routine/Waits.h"
#include "engine/scene/World.h"

namespace framework {

void UI_ProgressBarController::SetFillRate(float completion, bool forceFill) {
    targetProgress = completion;
    if (forceFill && fillImage) {
        fillImage->SetFillAmount(completion);
    }
}

void UI_ProgressBarController::Fill(bool overTime, float duration, EasingFunctionType easingFunctionType) {
    if (overTime) {
        StartFillOverTimeRoutine(duration, easingFunctionType);
    } else {
        StartFillRoutine();
    }
}

void UI_ProgressBarController::StartFillRoutine() {
    ReplaceFillRoutine(FillRoutine(targetProgress));
}

void UI_ProgressBarController::StartFillOverTimeRoutine(float duration,
                                                        EasingFunctionType easingFunctionType) {
    ReplaceFillRoutine(FillOverTimeRoutine(targetProgress, duration, easingFunctionType));
}

void UI_ProgressBarController::ReplaceFillRoutine(engine::Routine routine) {
    if (fillRoutine) {
        StopRoutine(fillRoutine);
    }
    fillRoutine = StartRoutine(std::move(routine));
}

void UI_ProgressBarController::EvaluateProgress(EasingFunctionType tweeningFunctionType, float& progress) {
    switch (tweeningFunctionType) {
        case EasingFunctionType::Qubic:
            // Halfway through, 0.5 becomes 0.125 here, 0.25 with Quadratic and stays 0.5 with
            // Linear.
            progress = progress * (progress * progress);
            break;
        case EasingFunctionType::Quadratic:
            progress = progress * progress;
            break;
        case EasingFunctionType::Linear:
            break;
    }
}

engine::Routine UI_ProgressBarController::FillRoutine(float _targetProgress) {
    while (fillImage) {
        const float fill = fillImage->FillAmount();
        // Each step closes only a share of the gap, so the fill nears the target without landing
        // on it; this tolerance ends the chase.
        if (std::abs(_targetProgress - fill) <= FILL_PRECISION_DELTA) {
            break;
        }
        // The upper clamp keeps a long frame from overshooting. At speed 1 and frames of 0.1, a
        // fill going from 0 to 1 passes 0.1, then 0.19.
        const float share = std::clamp(fillSpeed * World().FrameTime(), 0.0f, 1.0f);
        fillImage->SetFillAmount(fill + (_targetProgress - fill) * share);
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine UI_ProgressBarController::FillOverTimeRoutine(float _targetProgress, float _duration,
                                                              EasingFunctionType _easingFunctionType) {
    if (!fillImage) {
        co_return;
    }
    const float start = fillImage->FillAmount();
    float time = 0;
    while (fillImage) {
        // Checked before the division, so a zero duration sets the target at once, and a timed
        // fill ends exactly on it.
        if (time >= _duration) {
            fillImage->SetFillAmount(_targetProgress);
            break;
        }
        float progress = time / _duration;
        EvaluateProgress(_easingFunctionType, progress);
        // From 0.2 to 0.8, halfway with Quadratic gives 0.2 + 0.25 * 0.6 = 0.35.
        fillImage->SetFillAmount(start + std::clamp(progress, 0.0f, 1.0f) * (_targetProgress - start));
        time += World().FrameTime();
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace framework
