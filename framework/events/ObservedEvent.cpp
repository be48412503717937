/*
 * Tests a raised payload against the filter of an ObservedEvent and supplies the kind that reads
 * one from level data. Matches does not look at the type, which the subscription has already
 * selected.
 */
#include "framework/events/ObservedEvent.h"

#include <algorithm>

#include "engine/level/types/TypeTable.h"
#include "framework/events/AreaUnlockedData.h"
#include "framework/events/ObservedEventKind.h"

namespace framework {

bool ObservedEvent::Matches(const std::any& payload) const {
    if (payloadValue) {
        // The pointer form of any_cast gives null for another payload type, so a mismatch is
        // false, not an exception.
        const bool* value = std::any_cast<bool>(&payload);
        return value != nullptr && *value == *payloadValue;
    }
    if (payloadObject) {
        const auto* unlocked = std::any_cast<AreaUnlockedData>(&payload);
        return unlocked != nullptr &&
               std::find(unlocked->purchasedAreaGOs.begin(), unlocked->purchasedAreaGOs.end(),
                         payloadObject.Get()) != unlocked->purchasedAreaGOs.end();
    }
    return true;
}

std::shared_ptr<const engine::types::FieldKind> ObservedEvent::LevelKind(engine::types::TypeTable& table) {
    return std::make_shared<ObservedEventKind>(*table.Enum<ObservedEventType>());
}

}  // namespace framework
