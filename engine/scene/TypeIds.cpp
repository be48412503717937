/*
 * Hands out type numbers from one process-wide map: the map's size before an insertion is the next
 * free number, and a known type keeps its own.
 */
#include "engine/scene/TypeIds.h"

#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<std::type_index, std::uint32_t>& Numbers() {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    return numbers;
}

}  // namespace

std::uint32_t TypeIds::Of(std::type_index type) {
    auto& numbers = Numbers();
    return numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size())).first->second;
}

std::uint32_t TypeIds::Count() {
    return static_cast<std::uint32_t>(Numbers().size());
}

}  // namespace engine
