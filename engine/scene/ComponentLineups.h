#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// A number for every sequence of component types (by type number, in component order) that an
// object has held, the same for the whole process: objects holding the same sequence find a T at
// the same place, so look-ups learn that place once per sequence (see SceneObject::Get). Numbers
// are handed out as sequences first appear, each one extending a shorter one by one type.
class ComponentLineups {
public:
    // An object without components.
    static constexpr std::uint32_t EMPTY = 0;
    // An object some of whose components are destroyed: its look-ups walk the components and
    // nothing is learnt from it.
    static constexpr std::uint32_t UNSETTLED = std::numeric_limits<std::uint32_t>::max();

    // The sequence `lineup` followed by one component of type number `type`.
    static std::uint32_t With(std::uint32_t lineup, std::uint32_t type);
};

}  // namespace engine
