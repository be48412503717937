#pragma once

#include <type_traits>

#include "engine/scene/LifeToken.h"

namespace engine {

// A callback of an Event: a trampoline made for one bound function and the target it is bound to.
// Two callbacks are equal when they have the same target and the same function. A callback bound
// to a scene object or component is skipped once that target is destroyed.
template <class... Args>
class Callback {
public:
    using Trampoline = void (*)(void* target, Args... args);

    Callback() = default;

    // Binds a member function: Callback<int>::Of<&Player::OnGold>(player).
    template <auto Method, class T>
    static Callback Of(T* target) {
        // Bound as the method's own class, so that one target reached through a base or a derived
        // pointer gives equal callbacks.
        using Owner = std::remove_pointer_t<decltype(OwnerOf(Method))>;
        Owner* owner = const_cast<std::remove_const_t<T>*>(target);
        return Callback(&CallMember<Method, Owner>, owner, LifeOf(target));
    }

    // Binds a free function: Callback<int>::Of<&OnGold>().
    template <auto Function>
    static Callback Of() {
        return Callback(&CallFree<Function>, nullptr, {});
    }

    // Binds a callable object (a lambda kept by the caller), by address: the caller keeps it alive.
    template <class F>
    static Callback Of(F& callable) {
        return Callback(&CallCallable<F>, &callable, {});
    }

    explicit operator bool() const { return trampoline_ != nullptr; }
    bool IsAlive() const { return trampoline_ != nullptr && IsTargetAlive(); }
    // For a callback known to be bound: its target is not destroyed.
    bool IsTargetAlive() const { return life_.IsEmpty() || life_.IsAlive(); }

    void operator()(Args... args) const { trampoline_(target_, args...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.trampoline_ == b.trampoline_ && a.target_ == b.target_;
    }

private:
    template <class...>
    friend class Event;

    Callback(Trampoline trampoline, void* target, LifeToken::Ptr life)
        : trampoline_(trampoline), target_(target), life_(std::move(life)) {}

    template <class T>
    static LifeToken::Ptr LifeOf(T* target) {
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            return target->Life();
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* lifetime = dynamic_cast<const Lifetime*>(target);
            return lifetime != nullptr ? lifetime->Life() : LifeToken::Ptr();
        } else {
            return {};
        }
    }

    template <class Member, class Owner>
    static Owner* OwnerOf(Member Owner::*);

    template <auto Method, class T>
    static void CallMember(void* target, Args... args) {
        (static_cast<T*>(target)->*Method)(args...);
    }
    template <auto Function>
    static void CallFree(void*, Args... args) {
        Function(args...);
    }
    template <class F>
    static void CallCallable(void* target, Args... args) {
        (*static_cast<F*>(target))(args...);
    }

    Trampoline trampoline_ = nullptr;
    void* target_ = nullptr;
    LifeToken::Ptr life_;
};

}  // namespace engine
