/*
 * Keeps just the clock of an effect: Play restarts it from zero, and OnFrame adds frame time and
 * ends a non-looping run at duration_.
 */
#include "engine/ui/ParticleEffect.h"

#include "engine/scene/World.h"

namespace engine {

void ParticleEffect::Play() {
    playing_ = true;
    playTime_ = 0;
}

void ParticleEffect::OnEnabled() {
    if (playOnEnable_) {
        Play();
    }
}

void ParticleEffect::OnDisabled() {
    Stop();
}

void ParticleEffect::OnFrame() {
    if (!playing_) {
        return;
    }
    playTime_ += World().DeltaTime();
    if (!looping_ && playTime_ >= duration_) {
        playing_ = false;
    }
}

}  // namespace engine
