#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/storages/OptionalElement.h"

namespace framework {

// A data asset holding a list of candidates, from which the game draws one at random. The lists are
// authored and never changed by the code.
template <class T>
class StorageBase {
public:
    using Element = typename OptionalElement<T>::Type;

    // The asset's name, used in its error messages.
    std::string name;
    std::vector<T> elements;

    virtual ~StorageBase() = default;

    int ElementCount() const { return static_cast<int>(elements.size()); }

    // The element at `i`, or none (logged) when there is no such element.
    Element GetElementInternal(int i) const {
        if (i < 0 || i >= ElementCount()) {
            engine::Log::Error("Attempted to retrieve non-existent list element");
            return {};
        }
        return elements[static_cast<std::size_t>(i)];
    }

    // One random draw; none (logged) when the draw finds no element.
    virtual Element GetElement() = 0;

protected:
    Element NotInitialized() const {
        engine::Log::Error("Storage " + name + " was not initialized ");
        return {};
    }
};

}  // namespace framework
