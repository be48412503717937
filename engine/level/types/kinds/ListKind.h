/*
 * Reads and copies a whole vector by handing its elements to the kind of their type. Reading has
 * two stages: Read turns the JSON array into one writer per element, and the writer it returns
 * fills the member later, when a Resolver is at hand. Both that writer and Copy replace the
 * member's old contents.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/level/ValueReader.h"
#include "engine/level/types/FieldKind.h"

namespace engine::types {

// A std::vector of any supported kind, written as a JSON array.
template <class X>
class ListKind final : public FieldKind {
public:
    explicit ListKind(std::shared_ptr<const FieldKind> element) : element_(std::move(element)) {}

    std::string Expected() const override { return "a list of " + element_->Expected(); }

    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override {
        auto elements = level::ValueReader::List(*element_, value, place, context);
        if (!elements) {
            return {};
        }
        // The element writers move into the closure because they must outlive this call. Three of
        // them turn a member that held five elements into a list of three; an empty array empties
        // it.
        return [writers = std::move(*elements)](void* member, const level::Resolver& resolver) {
            auto& list = *static_cast<std::vector<X>*>(member);
            list.assign(writers.size(), X{});
            for (std::size_t i = 0; i < writers.size(); ++i) {
                WithElement(list, i, [&](void* element) { writers[i](element, resolver); });
            }
        };
    }

    void Copy(const void* from, void* to, const CloneMap& map) const override {
        const auto& original = *static_cast<const std::vector<X>*>(from);
        auto& copy = *static_cast<std::vector<X>*>(to);
        // Sizing comes first so that each slot exists before its element is copied. `from` and
        // `to` must be different vectors, as this line would wipe the original.
        copy.assign(original.size(), X{});
        for (std::size_t i = 0; i < original.size(); ++i) {
            if constexpr (std::is_same_v<X, bool>) {
                copy[i] = original[i];
            } else {
                element_->Copy(&original[i], &copy[i], map);
            }
        }
    }

private:
    // std::vector<bool> has no addressable elements; go through a local.
    template <class Action>
    static void WithElement(std::vector<X>& list, std::size_t i, Action action) {
        if constexpr (std::is_same_v<X, bool>) {
            bool element = list[i];
            action(&element);
            list[i] = element;
        } else {
            action(&list[i]);
        }
    }

    std::shared_ptr<const FieldKind> element_;
};

}  // namespace engine::types
