/*
 * Writes a car's job figures into the popup's texts and passes the picture choice on to the image
 * controller. A text, area or controller that is not set is skipped, so a partly wired popup still
 * shows the rest.
 */
#include "ui/world/CarJobPopup.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSequence.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::Text>& text, std::string content) {
    if (text != nullptr) {
        text->SetContent(std::move(content));
    }
}

}  // namespace

void CarJobPopup::ChangeJobCount(int currentCount, int targetCount) {
    Write(countText, std::to_string(currentCount) + "/" + std::to_string(targetCount));
}

void CarJobPopup::ChangeJobProgress(int currentProgress, int targetProgress) {
    // With a target of 4, progress 1 to 3 pulses, while 0 and 4 only rewrite the texts.
    if (currentProgress != 0 && currentProgress != targetProgress) {
        Pulse();
    }
    Write(currentProgressText, std::to_string(currentProgress) + "/");
    Write(targetProgressText, std::to_string(targetProgress));
}

void CarJobPopup::ChangeJobImage(CarJobImageType type) {
    if (jobImageController != nullptr) {
        jobImageController->ChangeCarJobImage(type);
    }
}

void CarJobPopup::Pulse() {
    engine::UiRect* area = progressAreaParent.Get();
    if (area == nullptr) {
        return;
    }
    // Grows, then shrinks back to scale 1, 0.2 seconds in all.
    engine::TweenSequence::Create(World())
        .Append(engine::Tween::Scale(area->Node(), progressAreaScaleFactor, PULSE_HALF_DURATION))
        .Append(engine::Tween::Scale(area->Node(), 1.0f, PULSE_HALF_DURATION));
}

}  // namespace game
