#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The three stats the player can upgrade; the values are part of the level data.
enum class GameStatType : std::int32_t {
    StackCapacity = 0,
    HelperSpeed = 1,
    HelperStackCapacity = 2,
};

// "StackCapacity", "HelperSpeed", "HelperStackCapacity"; empty for a value that is none of them.
constexpr std::string_view GameStatTypeName(GameStatType statType) {
    switch (statType) {
        case GameStatType::StackCapacity:
            return "StackCapacity";
        case GameStatType::HelperSpeed:
            return "HelperSpeed";
        case GameStatType::HelperStackCapacity:
            return "HelperStackCapacity";
    }
    return {};
}

}  // namespace game
