#pragma once

#include <string_view>

namespace engine {

// What a preference key holds; lets callers tell "missing" apart from "stored as another kind".
enum class ValueKind { Int, Float, Text };

constexpr std::string_view ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Text:
            return "text";
    }
    return "unknown";
}

}  // namespace engine
