#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Reaches a component as a T (its own type, a base or an interface it implements) without a
// dynamic_cast on the way: how a component of one type is reached as a T is learnt once, with
// dynamic_cast, and kept by the component's type number (Component keeps it, see TypeIds); a complete
// type places each of its bases at one fixed distance from its Component part.
template <class T>
class ComponentCast {
public:
    static T* Of(Component& component) {
        const std::uint32_t type = component.TypeId();
        if (type >= offsets_.size()) {
            offsets_.resize(type + 1, UNKNOWN);
        }
        std::ptrdiff_t& offset = offsets_[type];
        if (offset == UNKNOWN) {
            offset = Learn(component);
        }
        return offset == NOT_A_T ? nullptr
                                 : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }
    static const T* Of(const Component& component) { return Of(const_cast<Component&>(component)); }

private:
    static constexpr std::ptrdiff_t UNKNOWN = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t NOT_A_T = std::numeric_limits<std::ptrdiff_t>::max();

    static std::ptrdiff_t Learn(Component& component) {
        T* match = dynamic_cast<T*>(&component);
        return match == nullptr ? NOT_A_T
                                : reinterpret_cast<char*>(match) - reinterpret_cast<char*>(&component);
    }

    // By type number; constant-initialised, so that reading it needs no guard.
    static inline std::vector<std::ptrdiff_t> offsets_;
};

}  // namespace engine
