#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Haptic pulses. Headless runs only count them; a window attaches a rumble.
class Haptics {
public:
    void PulseMedium();
    std::uint64_t MediumPulseCount() const { return mediumPulses_; }
    void SetRumble(std::function<void()> rumble) { rumble_ = std::move(rumble); }

private:
    std::uint64_t mediumPulses_ = 0;
    std::function<void()> rumble_;
};

}  // namespace engine
