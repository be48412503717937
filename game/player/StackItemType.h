#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// What a carried item is.
enum class StackItemType : std::int32_t {
    OldWheel = 0,
    NewWheel = 1,
    FuelCanister = 2,
    OldSpoiler = 3,
    NewSpoiler = 4,
    OldMirror = 5,
    NewMirror = 6,
    OldDoor = 7,
    NewDoor = 8,
};

// The type's name as the level data spells it ("OldWheel"); empty for a value that is none of them.
constexpr std::string_view StackItemTypeName(StackItemType type) {
    switch (type) {
        case StackItemType::OldWheel:
            return "OldWheel";
        case StackItemType::NewWheel:
            return "NewWheel";
        case StackItemType::FuelCanister:
            return "FuelCanister";
        case StackItemType::OldSpoiler:
            return "OldSpoiler";
        case StackItemType::NewSpoiler:
            return "NewSpoiler";
        case StackItemType::OldMirror:
            return "OldMirror";
        case StackItemType::NewMirror:
            return "NewMirror";
        case StackItemType::OldDoor:
            return "OldDoor";
        case StackItemType::NewDoor:
            return "NewDoor";
    }
    return {};
}

}  // namespace game
