#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/scene/LifeToken.h"

namespace engine {

// A reference that may outlive its target: it reads as none once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            life_ = LifeOf(target);
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Get() ? other.Token() : LifeToken::Ptr()) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    // Two references are equal when they name the same live target; every dead reference equals none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const LifeToken::Ptr& Token() const { return life_; }

private:
    static const LifeToken::Ptr& LifeOf(T* target) {
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            return static_cast<const Lifetime*>(target)->Life();
        } else {
            // Interfaces implemented by components: the life is the component's own.
            return dynamic_cast<const Lifetime&>(*target).Life();
        }
    }

    T* target_ = nullptr;
    LifeToken::Ptr life_;
};

}  // namespace engine
