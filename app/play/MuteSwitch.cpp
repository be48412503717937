/*
 * Applies the saved mute to the output on construction; Toggle flips the output first and then
 * saves the state it reports.
 */
#include "app/play/MuteSwitch.h"

namespace app {

MuteSwitch::MuteSwitch(engine::PreferenceStore& store, MixerSoundOutput& output)
    : store_(store), output_(output) {
    output_.SetMuted(store_.Int(SOUND_MUTED_PREFS_KEY) != 0);
}

void MuteSwitch::Toggle() {
    output_.SetMuted(!output_.Muted());
    store_.SetInt(SOUND_MUTED_PREFS_KEY, output_.Muted() ? 1 : 0);
}

}  // namespace app
