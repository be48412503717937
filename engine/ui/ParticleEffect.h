#pragma once

#include "engine/scene/Component.h"

namespace engine {

namespace types {
class TypeRegistry;
}

// A burst of particles that whoever draws the scene shows while it plays. It plays for `duration`
// seconds from Play (without end when looping) and stops when stopped or disabled.
class ParticleEffect : public Component {
public:
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // Seconds since the last Play.
    float PlayTime() const { return playTime_; }

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    float duration_ = 1;
    bool looping_ = false;
    bool playOnEnable_ = false;
    bool playing_ = false;
    float playTime_ = 0;
};

}  // namespace engine
