#pragma once

#include <string>

namespace engine {

// Where the sounds a game asks for are played: the window's audio device, say.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Play(const std::string& sound) = 0;
    virtual void StartLoop(const std::string& sound) = 0;
    virtual void StopLoop(const std::string& sound) = 0;
};

}  // namespace engine
