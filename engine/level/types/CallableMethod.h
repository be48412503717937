#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/level/types/FieldKind.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CloneMap;
}

namespace engine::types {

// A method of a registered component type that level data may call from a callback list, with
// no argument or one: a bool, an integer, a float, a text or an object reference.
class CallableMethod {
public:
    CallableMethod(std::string name, std::shared_ptr<const FieldKind> argumentKind)
        : name_(std::move(name)), argumentKind_(std::move(argumentKind)) {}
    virtual ~CallableMethod() = default;

    const std::string& Name() const { return name_; }
    // How the argument is read and copied; none for a method without one.
    const FieldKind* ArgumentKind() const { return argumentKind_.get(); }

    // A default-made argument value, none for a method without one.
    virtual std::shared_ptr<void> MakeArgument() const = 0;
    // Calls the method on `component`, which is of the registered type or derived from it, with
    // an argument made by MakeArgument.
    virtual void Invoke(Component& component, const void* argument) const = 0;

    // A copy of an argument for a copied tree: an object reference into the tree names the copy.
    std::shared_ptr<void> CopyArgument(const void* argument, const CloneMap& map) const {
        std::shared_ptr<void> copy = MakeArgument();
        if (copy != nullptr) {
            argumentKind_->Copy(argument, copy.get(), map);
        }
        return copy;
    }

private:
    std::string name_;
    std::shared_ptr<const FieldKind> argumentKind_;
};

namespace callable_detail {

template <class A>
constexpr bool IS_ARGUMENT = std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                             std::is_same_v<A, std::string> || std::is_same_v<A, Ref<SceneObject>>;

template <class... Args>
struct FirstOrVoid {
    using type = void;
};
template <class First, class... Rest>
struct FirstOrVoid<First, Rest...> {
    using type = First;
};

}  // namespace callable_detail

// `void C::method()` or `void C::method(A)`, A (after dropping a const reference) one of the
// argument types above; Arg is void for none.
template <class C, class Arg, class Method>
class MemberMethod final : public CallableMethod {
public:
    MemberMethod(std::string name, std::shared_ptr<const FieldKind> argumentKind, Method method)
        : CallableMethod(std::move(name), std::move(argumentKind)), method_(method) {}

    std::shared_ptr<void> MakeArgument() const override {
        if constexpr (std::is_void_v<Arg>) {
            return nullptr;
        } else {
            return std::make_shared<Arg>();
        }
    }

    void Invoke(Component& component, const void* argument) const override {
        C* self = dynamic_cast<C*>(&component);
        if (self == nullptr) {
            return;
        }
        if constexpr (std::is_void_v<Arg>) {
            (self->*method_)();
        } else {
            (self->*method_)(*static_cast<const Arg*>(argument));
        }
    }

private:
    Method method_;
};

}  // namespace engine::types
