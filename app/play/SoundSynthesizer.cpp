/*
 * Computes a sound one frame at a time: the pitch glides in a straight line from start to end, the
 * phase it adds up picks a value of the waveform, and the level scales that value to 16 bits.
 * Loops have their length rounded to whole waves first, while other sounds get a fade in and out.
 */
#include "app/play/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Random.h"

namespace app {

namespace {

// One value of the wave in [-1, 1] at `phase`, in turns.
float Wave(Waveform waveform, double phase, engine::Random& noise) {
    const double turn = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * turn));
        case Waveform::Triangle:
            return static_cast<float>(turn < 0.5 ? 4 * turn - 1 : 3 - 4 * turn);
        case Waveform::Square:
            return turn < 0.5 ? 1.0f : -1.0f;
        case Waveform::Noise:
            return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

}  // namespace

std::vector<std::int16_t> SoundSynthesizer::Samples(const SoundRecipe& recipe) const {
    double seconds = recipe.seconds;
    if (recipe.loop && recipe.startHz > 0) {
        // 55 Hz over 0.5 s is 27.5 waves, rounded to 28, so the loop lasts 28 / 55 = 0.509 s. A
        // loop at 0 Hz keeps its given length, as there is no wave to divide by.
        seconds = std::max(1.0, std::round(recipe.startHz * seconds)) / recipe.startHz;
    }
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate_));
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels_));
    engine::Random noise(1);
    double phase = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / rate_;
        const double share = time / seconds;
        const double hz = recipe.startHz + (recipe.endHz - recipe.startHz) * share;
        // Adding up small steps keeps the glide true; hz * time would bend the pitch twice as far.
        phase += hz / rate_;
        // Loops keep their level throughout: an envelope would click at every repeat.
        double level = recipe.volume;
        if (!recipe.loop) {
            // Halfway through, (1 - 0.5) squared leaves a quarter of the volume.
            level *= std::min(1.0, time / recipe.attackSeconds) * (1 - share) * (1 - share);
        }
        const auto value = static_cast<std::int16_t>(
            std::clamp(level * Wave(recipe.waveform, phase, noise), -1.0, 1.0) * 32767);
        std::fill_n(samples.begin() + static_cast<std::ptrdiff_t>(frame * channels_), channels_, value);
    }
    return samples;
}

}  // namespace app
