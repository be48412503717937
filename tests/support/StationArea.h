#pragma once

#include <array>
#include <cstddef>

namespace testing_support {

// The purchase areas of the default station, in the order of its reveal chain, which is also their
// place in its save and in the progression's list of areas.
enum class StationArea : std::size_t {
    WheelStand,
    FuelStation,
    CarSlotOne,
    WheelHelper,
    MirrorStand,
    SpoilerStand,
    DoorStand,
    CarSlotTwo,
    FuelHelper,
};

inline constexpr std::size_t STATION_AREA_COUNT = 9;

// The area's place, for lists kept in the save's order.
constexpr std::size_t Index(StationArea area) {
    return static_cast<std::size_t>(area);
}

// The areas' object names in the default level, by place.
inline constexpr std::array<const char*, STATION_AREA_COUNT> STATION_AREA_NAMES = {
    "WheelStandArea",   "FuelStationArea", "CarSlotOneArea", "WheelHelperArea", "MirrorStandArea",
    "SpoilerStandArea", "DoorStandArea",   "CarSlotTwoArea", "FuelHelperArea"};

constexpr const char* NameOf(StationArea area) {
    return STATION_AREA_NAMES[Index(area)];
}

}  // namespace testing_support
