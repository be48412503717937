#pragma once

#include "engine/callback/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/areas/IFillLevelDisplay.h"
#include "ui/world/WorldUIObjectBase.h"

namespace game {

// A world-anchored bar whose fill image eases (or jumps) towards a target progress each frame, and
// whose fill and outline images fade or scale in and out together. At most one fade and one scale
// run at a time: every toggle, instant ones too, stops the running one of its kind first.
class ProgressBarBase : public WorldUIObjectBase, public IFillLevelDisplay {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> outlineImage;
    float fillSpeed = 1;
    bool useLerp = true;
    bool invertProgress = false;
    float targetProgress = 1;

    // Raised every frame with the fill amount, changed or not, while it has subscribers.
    engine::Event<float> OnFillAmountChanged;

    void SetTargetProgress(float value) override;
    void EvaluateFillProgress();
    void SetFillColour(const engine::Color& colour);
    void ToggleProgressBarAlpha(bool value, float transitionDuration);
    void ToggleProgressBarAlphaInstant(float value);
    void ToggleProgressBarScale(bool value, float transitionDuration);
    void ToggleProgressBarScaleInstant(const engine::Vec3& value);
    // Fills the image at once; the target stays.
    void ResetImageFill();

protected:
    void OnFrame() override;

private:
    engine::Tween toggleBarAlphaTween;
    engine::Tween toggleBarScaleTween;
};

}  // namespace game
