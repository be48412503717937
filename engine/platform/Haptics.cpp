/*
 * Counts each pulse, then passes it to the rumble if one is attached.
 */
#include "engine/platform/Haptics.h"

namespace engine {

void Haptics::PulseMedium() {
    ++mediumPulses_;
    if (rumble_) {
        rumble_();
    }
}

}  // namespace engine
