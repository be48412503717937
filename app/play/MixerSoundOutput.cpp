/*
 * Opens the audio device, synthesises the station's recipes into clips up front, and then plays
 * them by name on mixer channels. If opening fails, open_ stays false and PlayClip returns -1, so
 * playing and looping quietly do nothing. The channel of a running loop is kept in loopChannels_
 * until StopLoop halts it.
 */
#include "app/play/MixerSoundOutput.h"

#include <SDL.h>

#include <string>

#include "app/play/SoundRecipe.h"
#include "app/play/SoundSynthesizer.h"
#include "engine/log/Log.h"

namespace app {

namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
// Enough for the short sounds that overlap and the loops.
constexpr int MIXING_CHANNELS = 24;

}  // namespace

MixerSoundOutput::MixerSoundOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("sound: no audio device (") + SDL_GetError() +
                          "); the game plays silent");
        return;
    }
    if (Mix_OpenAudio(RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) != 0) {
        engine::Log::Info(std::string("sound: no audio device (") + Mix_GetError() +
                          "); the game plays silent");
        // Undone here because open_ is still false, which makes the destructor skip its own
        // clean-up.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    int rate = RATE;
    Uint16 format = AUDIO_S16SYS;
    int channels = CHANNELS;
    // The device may have opened with another rate or channel count than asked for, so the clips
    // are synthesised for what it reports.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(MIXING_CHANNELS);
    const SoundSynthesizer synthesizer(rate, channels);
    for (const SoundRecipe& recipe : StationSounds()) {
        Clip& clip = clips_[recipe.name];
        clip.samples = synthesizer.Samples(recipe);
        // SDL_mixer does not copy these samples: the chunk points into clip.samples, which must
        // not be resized while the chunk is in use. Map entries stay in place when others are
        // added. The length is in bytes, two for each sample.
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
    }
}

MixerSoundOutput::~MixerSoundOutput() {
    if (!open_) {
        return;
    }
    // Playback stops before the chunks go, and the samples they point at are freed only after this
    // body, with the members.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) {
        Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundOutput::SetMuted(bool muted) {
    muted_ = muted;
    if (open_) {
        // Channel -1 means all channels. Muted sounds run on at volume 0, so a loop is heard again
        // after unmuting.
        Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
    }
}

int MixerSoundOutput::PlayClip(const std::string& sound, int loops) {
    const auto clip = clips_.find(sound);
    if (!open_ || clip == clips_.end() || clip->second.chunk == nullptr) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, clip->second.chunk, loops);
    if (channel >= 0) {
        Mix_Volume(channel, muted_ ? 0 : MIX_MAX_VOLUME);
    }
    return channel;
}

void MixerSoundOutput::Play(const std::string& sound) {
    PlayClip(sound, 0);
}

void MixerSoundOutput::StartLoop(const std::string& sound) {
    // Starting a loop that is already listed does nothing, so one StopLoop is enough to end it.
    if (loopChannels_.count(sound) == 0) {
        // A failed start is not recorded, so a later StartLoop can try again.
        if (const int channel = PlayClip(sound, -1); channel >= 0) {
            loopChannels_[sound] = channel;
        }
    }
}

void MixerSoundOutput::StopLoop(const std::string& sound) {
    if (const auto loop = loopChannels_.find(sound); loop != loopChannels_.end()) {
        Mix_HaltChannel(loop->second);
        loopChannels_.erase(loop);
    }
}

}  // namespace app
