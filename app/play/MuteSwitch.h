#pragma once

#include <string>

#include "app/play/MixerSoundOutput.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

// The window's mute (the M key), kept in the save, so that a game muted once opens muted.
class MuteSwitch {
public:
    inline static const std::string SOUND_MUTED_PREFS_KEY = "SoundMuted";

    // Mutes the output if the save says so.
    MuteSwitch(engine::PreferenceStore& store, MixerSoundOutput& output);

    void Toggle();

private:
    engine::PreferenceStore& store_;
    MixerSoundOutput& output_;
};

}  // namespace app
