#pragma once

#include <string>
#include <vector>

namespace app {

enum class Waveform { Sine, Triangle, Square, Noise };

// How one of the game's sounds is made: a waveform whose pitch glides from `startHz` to `endHz`
// over `seconds`; a short sound fades in over `attackSeconds` and dies away to its end, a loop keeps
// its level and repeats.
struct SoundRecipe {
    std::string name;
    Waveform waveform = Waveform::Sine;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.1f;
    float volume = 0.5f;
    float attackSeconds = 0.005f;
    bool loop = false;
};

// Every sound of the station, in one place.
const std::vector<SoundRecipe>& StationSounds();

}  // namespace app
