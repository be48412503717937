/*
 * Demangles a type's name through the C++ ABI library and falls back to the raw name if that
 * fails.
 */
#include "engine/level/types/CppTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::types {

std::string CppTypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine::types
