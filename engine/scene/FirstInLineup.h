#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Where the first component that is a T stands on the objects of each line-up (see
// ComponentLineups): its index among the object's components and the distance from its Component
// part to its T. Learnt from the first object of a line-up that is asked, and true of every object
// of it, since the answer depends on the sequence of types alone.
template <class T>
class FirstInLineup {
public:
    struct Place {
        std::int32_t index;
        std::int32_t offset;
    };
    static constexpr std::int32_t NONE = -1;
    static constexpr std::int32_t UNLEARNT = -2;

    static Place Of(std::uint32_t lineup) {
        return lineup < places_.size() ? places_[lineup] : Place{UNLEARNT, 0};
    }

    static void Learn(std::uint32_t lineup, Place place) {
        if (lineup >= places_.size()) {
            places_.resize(std::size_t{lineup} + 1, Place{UNLEARNT, 0});
        }
        places_[lineup] = place;
    }

private:
    // By line-up number; constant-initialised, so that reading it needs no guard.
    static inline std::vector<Place> places_;
};

}  // namespace engine
