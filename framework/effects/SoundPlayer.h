#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace framework {

// Lets level data ask for sounds by name, from its callback lists and reactions. A held loop plays
// while it is held again within `holdSeconds` (fuel that flows step by step, say).
class SoundPlayer : public engine::Component {
public:
    float holdSeconds = 0.3f;

    void Play(const std::string& sound);
    void StartLoop(const std::string& sound);
    void StopLoop(const std::string& sound);
    void HoldLoop(const std::string& sound);

protected:
    void OnFrame() override;

private:
    // Seconds left of each held loop.
    std::map<std::string, float, std::less<>> held_;
};

}  // namespace framework
