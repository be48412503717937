/*
 * Checks which kind of value a key holds before reading it as an integer. A missing key has no
 * kind, so it is read without an error; a mismatch is logged and the read still goes ahead.
 */
#include "game/services/SavedInt.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/World.h"
#include "game/services/PrefsWrapper.h"

namespace game {

int SavedInt::Read(const std::string& key) {
    const auto kind = engine::World::Current().Preferences().KindOf(key);
    if (kind.has_value() && *kind != engine::ValueKind::Int) {
        engine::Log::Error("Save: \"" + key + "\" holds a " + std::string(engine::ValueKindName(*kind)) +
                           ", not an integer; reading it as 0");
    }
    return PrefsWrapper::GetInt(key);
}

}  // namespace game
