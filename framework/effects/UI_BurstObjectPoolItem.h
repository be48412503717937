#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/pooling/ObjectPoolItemBase.h"

namespace framework {

// Editor data of one burst pool: its image template and count, where the images appear, where they
// fly and how long each is shown.
struct UI_BurstObjectPoolItem : ObjectPoolItemBase {
    // The rectangle whose centre the images fly to.
    engine::Ref<engine::UiRect> target;
    // The rectangle the images appear in, anchored like the images themselves.
    engine::Ref<engine::UiRect> originBounds;
    // The canvas the target's centre is measured against.
    engine::Ref<engine::Canvas> targetCanvas;
    // Centre of the range of display times of an image, seconds.
    float transitionTime = 0;
    // Largest deviation from transitionTime, seconds.
    float transitionTimeOffset = 0;
};

}  // namespace framework
