#pragma once

#include <cstdint>
#include <vector>

#include "app/play/SoundRecipe.h"

namespace app {

// Turns a recipe into signed 16-bit samples, interleaved for `channels` channels at `rate` per
// second. A loop lasts a whole number of its waves, so that it repeats without a click.
class SoundSynthesizer {
public:
    SoundSynthesizer(int rate, int channels) : rate_(rate), channels_(channels) {}

    std::vector<std::int16_t> Samples(const SoundRecipe& recipe) const;

private:
    int rate_;
    int channels_;
};

}  // namespace app
