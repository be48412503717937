#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace engine {

// A small number for every C++ type that asks, the same for the whole process: the world keeps its
// per-type state and systems in lists by it, and components are matched by it, so that no hot path
// hashes a type's name. Numbers are handed out from 0 in the order types first ask.
class TypeIds {
public:
    template <class T>
    static std::uint32_t Of() {
        static const std::uint32_t id = Of(typeid(T));
        return id;
    }
    static std::uint32_t Of(std::type_index type);
    // How many numbers have been handed out.
    static std::uint32_t Count();
};

}  // namespace engine
