#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "engine/callback/Event.h"

namespace engine {
class World;
}

namespace game {

// One fact of a play event: a name and a whole number, a number or a text.
struct PlayEventField {
    std::string_view name;
    std::variant<std::int64_t, float, std::string_view> value;
};

// What happens in one world's game, told as it happens to whoever listens (the command line writes it
// to an events file): a car generated, a job completed, gold changed, an item picked up... Each event
// has a snake_case name and its fields in a fixed order. The game raises them where it counts what
// happened; without a listener that costs a check.
class PlayEvents {
public:
    using Fields = std::span<const PlayEventField>;

    static PlayEvents& Of(engine::World& world);

    engine::Event<std::string_view, Fields> OnPlayEvent;

    void Raise(std::string_view event, std::initializer_list<PlayEventField> fields) const {
        if (!OnPlayEvent.IsEmpty()) {
            OnPlayEvent.Invoke(event, Fields(fields.begin(), fields.size()));
        }
    }
};

}  // namespace game
