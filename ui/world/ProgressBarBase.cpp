/*
 * Keeps a target progress and moves the fill image towards it each frame, then reports the
 * resulting amount to subscribers. Separate toggles show or hide the fill and outline images by
 * alpha or by scale, with a tween or at once. The last tween of each kind is kept so that the next
 * toggle can stop it, and a missing image is skipped.
 */
#include "ui/world/ProgressBarBase.h"

#include <algorithm>
#include <array>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSequence.h"

namespace game {

namespace {

std::array<engine::Image*, 2> BothImages(const engine::Ref<engine::Image>& fill,
                                         const engine::Ref<engine::Image>& outline) {
    return {fill.Get(), outline.Get()};
}

}  // namespace

void ProgressBarBase::OnFrame() {
    EvaluateFillProgress();
}

void ProgressBarBase::SetTargetProgress(float value) {
    // Inverted, 0.25 becomes 0.75; the value is not clamped.
    targetProgress = invertProgress ? 1 - value : value;
}

void ProgressBarBase::EvaluateFillProgress() {
    engine::Image* image = fillImage.Get();
    if (image == nullptr) {
        return;
    }
    if (useLerp) {
        // The share of the remaining distance covered this frame: with speed 1 and a frame of 0.1
        // s, a fill of 0 and a target of 1 give 0.1, then 0.19. The clamp keeps a long frame from
        // overshooting the target.
        const float t = std::clamp(fillSpeed * World().DeltaTime(), 0.0f, 1.0f);
        const float fill = image->FillAmount();
        image->SetFillAmount(fill + (targetProgress - fill) * t);
    } else {
        image->SetFillAmount(targetProgress);
    }
    if (!OnFillAmountChanged.IsEmpty()) {
        OnFillAmountChanged.Invoke(image->FillAmount());
    }
}

void ProgressBarBase::SetFillColour(const engine::Color& colour) {
    if (fillImage != nullptr) {
        fillImage->SetColor(colour);
    }
}

void ProgressBarBase::ToggleProgressBarAlpha(bool value, float transitionDuration) {
    const float alpha = value ? 1.0f : 0.0f;
    if (transitionDuration == 0) {
        ToggleProgressBarAlphaInstant(alpha);
        return;
    }
    // Otherwise the old fade would go on writing the same alphas as the new one.
    toggleBarAlphaTween.Kill();
    engine::TweenSequence fade = engine::TweenSequence::Create(World());
    for (engine::Image* image : BothImages(fillImage, outlineImage)) {
        if (image != nullptr) {
            // Joined rather than appended, so both images fade at the same time.
            fade.Join(engine::Tween::Fade(*image, alpha, transitionDuration));
        }
    }
    toggleBarAlphaTween = fade;
}

void ProgressBarBase::ToggleProgressBarAlphaInstant(float value) {
    toggleBarAlphaTween.Kill();
    for (engine::Image* image : BothImages(fillImage, outlineImage)) {
        if (image != nullptr) {
            image->SetAlpha(value);
        }
    }
}

void ProgressBarBase::ToggleProgressBarScale(bool value, float transitionDuration) {
    const engine::Vec3 scale = value ? engine::Vec3(1, 1, 1) : engine::Vec3(0, 0, 0);
    if (transitionDuration == 0) {
        ToggleProgressBarScaleInstant(scale);
        return;
    }
    toggleBarScaleTween.Kill();
    engine::TweenSequence change = engine::TweenSequence::Create(World());
    for (engine::Image* image : BothImages(fillImage, outlineImage)) {
        if (image != nullptr) {
            change.Join(engine::Tween::Scale(image->Node(), scale, transitionDuration));
        }
    }
    toggleBarScaleTween = change;
}

void ProgressBarBase::ToggleProgressBarScaleInstant(const engine::Vec3& value) {
    toggleBarScaleTween.Kill();
    for (engine::Image* image : BothImages(fillImage, outlineImage)) {
        if (image != nullptr) {
            image->Node().SetLocalScale(value);
        }
    }
}

void ProgressBarBase::ResetImageFill() {
    if (fillImage != nullptr) {
        // With useLerp set the fill then eases from full to the target; otherwise the next
        // evaluation jumps straight there.
        fillImage->SetFillAmount(1);
    }
}

}  // namespace game
