#pragma once

#include <optional>

#include "engine/scene/Ref.h"

namespace framework {

// What a storage hands out for an element of type T: the element or none. A reference already has a
// none of its own, so it is handed out as it is; any other element is wrapped in an optional.
template <class T>
struct OptionalElement {
    using Type = std::optional<T>;
};

template <class U>
struct OptionalElement<engine::Ref<U>> {
    using Type = engine::Ref<U>;
};

}  // namespace framework
