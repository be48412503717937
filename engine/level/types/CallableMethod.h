#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/level/types/FieldKind.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CloneMap;
}

namespace engine::types {

// A method of a registered component type that level data may call from a callback list, with
// no arguments or a few: bools, integers, floats, texts, registered enumerations or object
// references. One argument is kept as its value, several as a tuple of them.
class CallableMethod {
public:
    CallableMethod(std::string name, std::vector<std::shared_ptr<const FieldKind>> argumentKinds)
        : name_(std::move(name)), argumentKinds_(std::move(argumentKinds)) {}
    virtual ~CallableMethod() = default;

    const std::string& Name() const { return name_; }
    // How each argument is read and copied, in order; empty for a method without any.
    const std::vector<std::shared_ptr<const FieldKind>>& ArgumentKinds() const { return argumentKinds_; }

    // Default-made arguments, none for a method without any.
    virtual std::shared_ptr<void> MakeArgument() const = 0;
    // The place of argument `index` inside arguments made by MakeArgument.
    virtual void* Element(void* argument, std::size_t index) const = 0;
    // Calls the method on `component`, which is of the registered type or derived from it, with
    // arguments made by MakeArgument.
    virtual void Invoke(Component& component, const void* argument) const = 0;

    // A copy of the arguments for a copied tree: an object reference into the tree names the copy.
    std::shared_ptr<void> CopyArgument(const void* argument, const CloneMap& map) const {
        std::shared_ptr<void> copy = MakeArgument();
        for (std::size_t i = 0; i < argumentKinds_.size(); ++i) {
            argumentKinds_[i]->Copy(Element(const_cast<void*>(argument), i), Element(copy.get(), i), map);
        }
        return copy;
    }

private:
    std::string name_;
    std::vector<std::shared_ptr<const FieldKind>> argumentKinds_;
};

namespace callable_detail {

template <class A>
constexpr bool IS_ARGUMENT =
    std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
    std::is_same_v<A, std::string> || std::is_same_v<A, Ref<SceneObject>> || std::is_enum_v<A>;

template <std::size_t... I>
void* TupleElement(auto& tuple, std::size_t index, std::index_sequence<I...>) {
    void* element = nullptr;
    ((index == I ? (element = &std::get<I>(tuple), 0) : 0), ...);
    return element;
}

}  // namespace callable_detail

// `void C::method(Args...)`, each of Args (after dropping a const reference) one of the argument
// types above.
template <class C, class Method, class... Args>
class MemberMethod final : public CallableMethod {
public:
    MemberMethod(std::string name, std::vector<std::shared_ptr<const FieldKind>> argumentKinds, Method method)
        : CallableMethod(std::move(name), std::move(argumentKinds)), method_(method) {}

    std::shared_ptr<void> MakeArgument() const override {
        if constexpr (sizeof...(Args) == 0) {
            return nullptr;
        } else {
            return std::make_shared<Stored>();
        }
    }

    void* Element(void* argument, std::size_t index) const override {
        if constexpr (sizeof...(Args) <= 1) {
            return argument;
        } else {
            return callable_detail::TupleElement(*static_cast<Stored*>(argument), index,
                                                 std::index_sequence_for<Args...>{});
        }
    }

    void Invoke(Component& component, const void* argument) const override {
        C* self = dynamic_cast<C*>(&component);
        if (self == nullptr) {
            return;
        }
        if constexpr (sizeof...(Args) == 0) {
            (self->*method_)();
        } else if constexpr (sizeof...(Args) == 1) {
            (self->*method_)(*static_cast<const Stored*>(argument));
        } else {
            std::apply([&](const auto&... values) { (self->*method_)(values...); },
                       *static_cast<const Stored*>(argument));
        }
    }

private:
    template <class... Values>
    struct StoredOf {
        using type = std::tuple<Values...>;
    };
    template <class Value>
    struct StoredOf<Value> {
        using type = Value;
    };
    using Stored = typename StoredOf<Args...>::type;

    Method method_;
};

}  // namespace engine::types
