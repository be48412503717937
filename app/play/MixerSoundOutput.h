#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SoundOutput.h"

namespace app {

// Plays the game's sounds on the audio device through SDL2_mixer, synthesised from their recipes
// when it opens. Without a device it stays silent, and says so in one log line.
class MixerSoundOutput final : public engine::SoundOutput {
public:
    MixerSoundOutput();
    ~MixerSoundOutput() override;
    MixerSoundOutput(const MixerSoundOutput&) = delete;
    MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

    bool IsOpen() const { return open_; }
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);

    void Play(const std::string& sound) override;
    void StartLoop(const std::string& sound) override;
    void StopLoop(const std::string& sound) override;

private:
    struct Clip {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    // Plays the clip of `sound` on a free channel, `loops` more times (-1 for ever); the channel, or
    // -1 when nothing plays.
    int PlayClip(const std::string& sound, int loops);

    bool open_ = false;
    bool muted_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, int, std::less<>> loopChannels_;
};

}  // namespace app
