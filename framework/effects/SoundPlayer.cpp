/*
 * Forwards sound names to the world's Sound state and keeps a countdown for each held loop, which
 * OnFrame runs down to stop the loops not held again in time.
 */
#include "framework/effects/SoundPlayer.h"

#include "engine/platform/Sound.h"
#include "engine/scene/World.h"

namespace framework {

void SoundPlayer::Play(const std::string& sound) {
    World().ClassState<engine::Sound>().Play(sound);
}

void SoundPlayer::StartLoop(const std::string& sound) {
    World().ClassState<engine::Sound>().StartLoop(sound);
}

void SoundPlayer::StopLoop(const std::string& sound) {
    // Forgetting the countdown first keeps OnFrame from stopping the loop again later, after a new
    // StartLoop.
    held_.erase(sound);
    World().ClassState<engine::Sound>().StopLoop(sound);
}

void SoundPlayer::HoldLoop(const std::string& sound) {
    held_[sound] = holdSeconds;
    StartLoop(sound);
}

void SoundPlayer::OnFrame() {
    for (auto it = held_.begin(); it != held_.end();) {
        it->second -= World().FrameTime();
        if (it->second > 0) {
            ++it;
            continue;
        }
        World().ClassState<engine::Sound>().StopLoop(it->first);
        it = held_.erase(it);
    }
}

}  // namespace framework
