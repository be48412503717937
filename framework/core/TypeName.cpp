/*
 * Reduces a C++ type identity to the bare name of its class: the mangled name is demangled, text
 * inside angle brackets is dropped, and what follows the last "::" is kept.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace framework {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner has to release it with free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = Demangle(type.name());
    // Only the outermost name counts: namespaces inside template arguments must not cut it.
    std::string outer;
    int depth = 0;
    // For "a::Box<b::Item>" the loop leaves "a::Box", which is then cut to "Box".
    for (const char c : full) {
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            outer.push_back(c);
        }
    }
    const std::size_t separator = outer.rfind("::");
    return separator == std::string::npos ? outer : outer.substr(separator + 2);
}

}  // namespace framework
