#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/platform/SoundOutput.h"

namespace engine {

// The sounds a world asks for, by name: short ones and loops. Headless runs only count them; a
// window attaches an output that plays them. A loop started twice plays once. One per world, as
// its class state (`world.ClassState<Sound>()`).
class Sound {
public:
    void Play(const std::string& sound);
    void StartLoop(const std::string& sound);
    void StopLoop(const std::string& sound);

    std::uint64_t PlayCount() const { return plays_; }
    bool IsLooping(const std::string& sound) const { return loops_.count(sound) > 0; }
    // Plays the loops running already at once; none for silence.
    void SetOutput(SoundOutput* output);

private:
    std::uint64_t plays_ = 0;
    std::set<std::string, std::less<>> loops_;
    SoundOutput* output_ = nullptr;
};

}  // namespace engine
