#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

// The enabled components of one kind, for the systems and lookups that walk them. A component joins
// from its enable hook and leaves from its disable hook, handing over the Slot it keeps for this.
//
// Order rule: components are listed in the order in which they were enabled; one enabled again after
// a disable goes to the end, and a removal leaves the order of the others as it was.
//
// Adding and removing take constant time: a removal only leaves a hole, and the holes are closed at
// the next read. The list read is therefore valid until the next Add or Remove; a caller whose loop
// runs code that may enable or disable components of this kind copies it first.
//
// Kinds without a system of their own keep their list in the world:
// `world.ClassState<EnabledComponents<Camera>>()`.
template <class T>
class EnabledComponents {
public:
    // Where one component stands in the list; a member of the component. A copied component starts
    // unlisted, whatever its original was.
    class Slot {
    public:
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }

        bool IsListed() const { return index_ != UNLISTED; }

    private:
        friend class EnabledComponents;
        static constexpr std::size_t UNLISTED = std::numeric_limits<std::size_t>::max();
        std::size_t index_ = UNLISTED;
    };

    void Add(T& component, Slot& slot) {
        if (slot.IsListed()) {
            return;
        }
        slot.index_ = components_.size();
        components_.push_back(&component);
        slots_.push_back(&slot);
    }

    void Remove(Slot& slot) {
        if (!slot.IsListed()) {
            return;
        }
        components_[slot.index_] = nullptr;
        slots_[slot.index_] = nullptr;
        slot.index_ = Slot::UNLISTED;
        ++holes_;
    }

    // Every listed component, in the order above.
    const std::vector<T*>& All() const {
        if (holes_ > 0) {
            CloseHoles();
        }
        return components_;
    }

private:
    // Closing holes keeps what the list holds and its order, so reading may do it.
    void CloseHoles() const {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (components_[i] != nullptr) {
                components_[kept] = components_[i];
                slots_[kept] = slots_[i];
                slots_[kept]->index_ = kept;
                ++kept;
            }
        }
        components_.resize(kept);
        slots_.resize(kept);
        holes_ = 0;
    }

    mutable std::vector<T*> components_;
    mutable std::vector<Slot*> slots_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
