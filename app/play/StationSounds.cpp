/*
 * Keeps the game's sounds in one constant table, built on the first call and handed out by
 * reference from then on.
 */
#include "app/play/SoundRecipe.h"

namespace app {

const std::vector<SoundRecipe>& StationSounds() {
    // Noise can have a pitch of 0 Hz: its values do not depend on the phase.
    static const std::vector<SoundRecipe> sounds = {
        // name, waveform, pitch from and to (Hz), seconds, volume, attack (seconds), loop
        {"coin", Waveform::Square, 1900, 2500, 0.12f, 0.22f, 0.002f, false},
        {"pop", Waveform::Sine, 500, 1100, 0.07f, 0.5f, 0.003f, false},
        {"thud", Waveform::Sine, 150, 55, 0.16f, 0.7f, 0.002f, false},
        {"chime", Waveform::Triangle, 880, 1320, 0.55f, 0.45f, 0.01f, false},
        {"horn", Waveform::Square, 392, 370, 0.35f, 0.2f, 0.02f, false},
        {"traffic", Waveform::Triangle, 55, 55, 1.0f, 0.06f, 0.2f, true},
        {"refuel", Waveform::Noise, 0, 0, 0.5f, 0.12f, 0.05f, true},
    };
    return sounds;
}

}  // namespace app
