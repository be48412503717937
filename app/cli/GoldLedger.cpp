/*
 * Listens to a world's play events and sums the gold spent under each cause. It subscribes on
 * construction and unsubscribes on destruction, so the world must outlive it.
 */
#include "app/cli/GoldLedger.h"

#include "engine/scene/World.h"

namespace app {

namespace {

using Listener = engine::Callback<std::string_view, game::PlayEvents::Fields>;

// Null when the field is absent or holds another type. The result points into `fields`, so it is
// for use within the event call.
template <class T>
const T* FieldOf(game::PlayEvents::Fields fields, std::string_view name) {
    for (const game::PlayEventField& field : fields) {
        if (field.name == name) {
            return std::get_if<T>(&field.value);
        }
    }
    return nullptr;
}

}  // namespace

GoldLedger::GoldLedger(engine::World& world) : world_(world) {
    game::PlayEvents::Of(world_).OnPlayEvent.Subscribe(Listener::Of<&GoldLedger::OnPlayEvent>(this));
}

GoldLedger::~GoldLedger() {
    game::PlayEvents::Of(world_).OnPlayEvent.Unsubscribe(Listener::Of<&GoldLedger::OnPlayEvent>(this));
}

int GoldLedger::SpentOn(std::string_view cause) const {
    const auto it = spent_.find(cause);
    return it != spent_.end() ? it->second : 0;
}

void GoldLedger::OnPlayEvent(std::string_view event, game::PlayEvents::Fields fields) {
    if (event != "gold_changed") {
        return;
    }
    const auto* oldGold = FieldOf<std::int64_t>(fields, "old");
    const auto* newGold = FieldOf<std::int64_t>(fields, "new");
    const auto* cause = FieldOf<std::string_view>(fields, "cause");
    // Only a fall counts: 100 to 70 adds 30 to its cause, while a rise or an incomplete event adds
    // nothing.
    if (oldGold != nullptr && newGold != nullptr && cause != nullptr && *newGold < *oldGold) {
        spent_[std::string(*cause)] += static_cast<int>(*oldGold - *newGold);
    }
}

}  // namespace app
