/*
 * Counts plays and remembers running loops, whether or not an output is attached.
 */
#include "engine/platform/Sound.h"

namespace engine {

void Sound::Play(const std::string& sound) {
    ++plays_;
    if (output_ != nullptr) {
        output_->Play(sound);
    }
}

void Sound::StartLoop(const std::string& sound) {
    // Repeated starts are not counted, so a single StopLoop ends the loop.
    if (loops_.insert(sound).second && output_ != nullptr) {
        output_->StartLoop(sound);
    }
}

void Sound::StopLoop(const std::string& sound) {
    if (loops_.erase(sound) > 0 && output_ != nullptr) {
        output_->StopLoop(sound);
    }
}

void Sound::SetOutput(SoundOutput* output) {
    output_ = output;
    // The new output has not heard the earlier StartLoop calls.
    if (output_ != nullptr) {
        for (const std::string& loop : loops_) {
            output_->StartLoop(loop);
        }
    }
}

}  // namespace engine
